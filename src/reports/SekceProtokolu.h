#pragma once

#include <cstdint>
#include <string>

#include "adjustment/Tvahy.h"
#include "adjustment/TvektorMereni.h"
#include "adjustment/VysledekSite.h"
#include "data/Tjazyk.h"
#include "data/Tnastaveni.h"
#include "data/Tsouradnice.h"
#include "mereni/Tmereni.h"
#include "reports/TextyProtokolu.h"
#include "reports/Tprotokol.h"
#include "supplementary/DoplnekDruh.h"

namespace vertano {

// The section writers of the reports. Each turns one data list into one section
// (title, legend, column legend, table) in the units and decimals of the
// settings and the words of the language, and writes nothing at all when the
// list has no data for it. A value that cannot be reported throws
// ChybaProtokolu; the report builders catch it.

// The tables of measurements grouped by station: the raw measurements (with
// instrument and target heights), the face differences or means and the
// marked-point values, the set means, and the measurements before the
// adjustment with their standard deviations (the kinds' a-priori deviations of
// `vahy` as notes).
enum class TabulkaMereni : uint8_t { Surova, Polohy, Skupiny, SOdchylkami };

void zapsatMereni(Tprotokol& protokol, const Tmereni& mereni, const Tvahy& vahy,
                  const Tnastaveni& nastaveni, const Tjazyk& jazyk, TabulkaMereni tabulka,
                  const std::string& nadpis);

// One kind of supplementary measurement, numbered 1, 2, ...
void zapsatDoplnek(Tprotokol& protokol, const Tmereni& mereni, const Tnastaveni& nastaveni,
                   const Tjazyk& jazyk, DruhDoplnku druh, const std::string& nadpis);

// The columns of a coordinate table after the coordinates: none, the scale
// factors ("-" for the default factor), the deviations of the input, or the
// deviations of the adjustment of the variant `presnost` (`model` gives the
// unit standard deviations; fixed points show "-"; the title gets the
// accuracy suffix).
struct SloupceSouradnic {
    enum class Druh : uint8_t { Zadne, Meritko, VstupniOdchylky, OdchylkyVyrovnani };
    Druh druh = Druh::Zadne;
    PresnostProtokolu presnost = PresnostProtokolu::Apriori;
};

// Points numbered 1, 2, ... in the coordinate order of the settings.
void zapsatSouradnice(Tprotokol& protokol, const Tsouradnice& souradnice, const VysledekSite& model,
                      const Tnastaveni& nastaveni, const Tjazyk& jazyk, SloupceSouradnic sloupce,
                      const std::string& nadpis);

// Error ellipsoids, three rows (axes a, b, c) per point: length, bearing and
// zenith angle of each semi-axis, with the deviations of `presnost`.
void zapsatElipsoid(Tprotokol& protokol, const Tsouradnice& souradnice, const VysledekSite& model,
                    const Tnastaveni& nastaveni, const Tjazyk& jazyk, PresnostProtokolu presnost,
                    const std::string& nadpis);

// Internal and external precision of directions, zenith angles or slope
// distances (`velicina` Smer, Zenit or Delka), with the deviation for the
// network after the table.
void zapsatVnitrniPresnost(Tprotokol& protokol, const Tvahy& vahy, const Tnastaveni& nastaveni,
                           const Tjazyk& jazyk, Velicina velicina, const std::string& nadpis);
void zapsatVnejsiPresnost(Tprotokol& protokol, const Tvahy& vahy, const Tnastaveni& nastaveni,
                          const Tjazyk& jazyk, Velicina velicina, const std::string& nadpis);

// The observations of a vector flagged as outliers, with their test values;
// `druh` is a report kind from Smer to Provazeni.
void zapsatOdlehleMer(Tprotokol& protokol, const TvektorMereni& mereni, const Tnastaveni& nastaveni,
                      const Tjazyk& jazyk, DruhProtokolu druh, const std::string& nadpis);

// Adjusted observations of a report kind with the deviations of `presnost`,
// the title getting its accuracy suffix.
void zapsatVyrMer(Tprotokol& protokol, const TvektorMereni& mereni, const VysledekSite& model,
                  const Tnastaveni& nastaveni, const Tjazyk& jazyk, PresnostProtokolu presnost,
                  DruhProtokolu druh, const std::string& nadpis);

}  // namespace vertano
