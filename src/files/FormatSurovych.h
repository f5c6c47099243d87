#pragma once

#include <cstdint>

namespace vertano {

// Formats of raw measurement files. MTX and ASC are the program's own: the
// settings keep them by their numbers (souborVstup/souborVystup.typSuroveMereni,
// which is also the place of the format in the list of the file window). GSI
// and GNU Gama XML are those of other programs, read by exchange/; the list of
// files read (Tinfo) keeps every format by its number.
enum class FormatSurovych : uint8_t {
    Mtx = 0,
    Asc = 1,
    Gsi = 2,
    Gama = 3,
};

inline constexpr int32_t KodFormatu(FormatSurovych f) {
    return static_cast<int32_t>(f);
}

// The format of a settings byte as the settings keep it; a number outside the
// list stays one, and the readers and writers refuse it (UnknownFormat).
inline constexpr FormatSurovych FormatNastaveni(uint8_t kod) {
    return static_cast<FormatSurovych>(kod);
}

}  // namespace vertano
