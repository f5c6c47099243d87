#pragma once

#include <cstdint>

namespace vertano {

// The level the lengths are reduced to (Tnastaveni::redukceMereni.typHladiny,
// stored in projects by its number).
enum class Hladina : uint8_t {
    Nulova = 0,       // the zero level
    StredniSite = 1,  // the mean level of the network, (Zmin + Zmax) / 2
    Zadana = 2,       // the given height vyskaHladiny
};

inline constexpr unsigned KodHladiny(Hladina h) {
    return static_cast<unsigned>(h);
}

}  // namespace vertano
