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

}  // namespace vertano
