#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/Tinfo.h"
#include "data/Tnastaveni.h"
#include "files/FileResult.h"
#include "files/FormatSurovych.h"
#include "mereni/Tmereni.h"

namespace vertano {

// ".mtx" or ".asc"; empty for another format.
std::string RawFileExtension(FormatSurovych format);
// The program's own format of a file name by its extension in any letter case;
// nothing when unknown.
std::optional<FormatSurovych> RawFormatFromExtension(const std::filesystem::path& path);

// Reader, writer and exporter chosen by format; any other format gives nothing
// (an empty list or text) and UnknownFormat.
RawFileResult ReadRaw(FormatSurovych format, const std::vector<std::string>& lines,
                      const Tnastaveni& s, Tmereni& mereni);
// The same on prepared lines that point into the whole text of a file.
RawFileResult ReadRawLines(FormatSurovych format, const std::vector<PreparedLineView>& lines,
                           const Tnastaveni& s, Tmereni& mereni);
RawFileResult WriteRaw(FormatSurovych format, const Tmereni& mereni, const Tnastaveni& s,
                       std::vector<std::string>& lines);
RawFileResult ExportRaw(FormatSurovych format, std::vector<std::string>& lines,
                        const Tnastaveni& s);

// What happened to one file of a load command.
struct LoadedRawFile {
    std::filesystem::path path;
    int32_t id = 0;  // entry in the raw-file list of Tinfo; 0 when not registered
    int32_t rowsAdded = 0;
    RawFileResult result;  // the reader's outcome; CannotOpen when the file was not read
    std::string message;   // English, names the file; empty when it loaded
    // Things of a file of another format the program does not use, each with
    // its line (English); the native formats have none.
    std::vector<std::string> poznamky;
};

struct RawLoadReport {
    std::vector<LoadedRawFile> files;
    // True when a file could not be opened: the command stopped there, files read
    // before it stay loaded and the rest were not tried.
    bool stopped = false;
};

// Loads one file with the reader of `format` and appends it: the file is registered in
// the raw-file list of `info` (a rejected file too, with nacteni false and the
// failing line) and its rows are appended with continuing station numbers. A file
// that cannot be opened is not registered.
LoadedRawFile NactiSoubor(Tmereni& mereni, Tinfo& info, const Tnastaveni& nastaveni,
                          const std::filesystem::path& cesta, FormatSurovych format);

// The "add raw measurements" command for the files the user chose, in that order,
// with the reader of souborVstup.typSuroveMereni.
RawLoadReport NacteniSouboru(Tmereni& mereni, Tinfo& info, const Tnastaveni& nastaveni,
                             const std::vector<std::filesystem::path>& cesty);

// Removes the rows of one raw file from the list (the order of the rest kept) and
// its entry from the raw-file list of `info`. An unknown file changes nothing.
void SmazSoubor(Tmereni& mereni, Tinfo& info, int32_t identifikator);

struct RawSaveReport {
    bool ok = false;
    bool cancelled = false;  // a blank path: nothing was done
    RawFileResult result;    // of the writer or exporter
    std::string message;     // English; empty on success and when cancelled
};

// Saves the list with the writer of souborVystup.typSuroveMereni to `cesta` as given
// (trailing empty rows of the list are removed first). A blank path cancels, as for
// every other kind of file. A list without a full row, a writer that fails and a
// failed save leave the file on disk as it was.
RawSaveReport UlozeniSouboru(Tmereni& mereni, const Tnastaveni& nastaveni,
                             const std::filesystem::path& cesta);

// Exports a copy of the list (internal form through the exporter of
// souborVystup.typSuroveMereni) to `cesta`; the list is not changed. A blank path
// cancels.
RawSaveReport ExportSouboru(const Tmereni& mereni, const Tnastaveni& nastaveni,
                            const std::filesystem::path& cesta);

}  // namespace vertano
