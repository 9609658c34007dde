#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace state {

struct StartingCountry {
    const char16_t* name;
    int32_t hp, wp, ofe, def, qui, gold, heisi;
};

// What a new game copies into slots 0 to 13.
extern const std::array<StartingCountry, 14> StartingCountries;

} // namespace state
