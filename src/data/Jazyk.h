#pragma once

#include <cstdint>

namespace vertano {

// The language of the texts, reports and drawings (Tnastaveni::typJazyk, stored
// in projects by its number, which also picks a text from its two variants).
enum class Jazyk : uint8_t {
    Cestina = 0,
    Anglictina = 1,
};

inline constexpr unsigned KodJazyka(Jazyk j) {
    return static_cast<unsigned>(j);
}

}  // namespace vertano
