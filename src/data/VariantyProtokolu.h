#pragma once

#include <cstdint>

namespace vertano {

// Which deviations a report table shows: those of the a-priori or of the
// a-posteriori unit standard deviation, or both side by side. The variant of
// the report sections (Tprotokol::sourVyrPresnost ...), stored in projects by
// its number.
enum class PresnostProtokolu : uint8_t {
    Apriori = 0,
    Aposteriori = 1,
    Obe = 2,
};

// The variant of a setting; one beyond the list (only a cast makes one) reads
// as Obe, the last.
inline constexpr PresnostProtokolu VolbaPresnosti(PresnostProtokolu p) {
    return p > PresnostProtokolu::Obe ? PresnostProtokolu::Obe : p;
}

// Whether a report table has its extra column: the scale factors of the given
// points and of the coordinates before the adjustment, or the deviations of the
// measurements before the adjustment and of the identical points
// (Tprotokol::bodyFixMeritko, sourPredVyrMeritko, merPredVyrOdchyl,
// bodyIdentTransSVyrOdchyl, stored in projects by their numbers).
enum class DalsiSloupec : uint8_t {
    Ano = 0,
    Ne = 1,
};

// The variant of a setting; one beyond the list (only a cast makes one) reads
// as Ne, the last.
inline constexpr DalsiSloupec VolbaSloupce(DalsiSloupec s) {
    return s > DalsiSloupec::Ne ? DalsiSloupec::Ne : s;
}

}  // namespace vertano
