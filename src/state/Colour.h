#pragma once

#include <cstdint>

namespace services {
class Random;
}

namespace state {

// A colour as the rules hand it to a window: red, green and blue, each 0 to 255. The screen
// effects draw in it and the flashing titles show it.
struct Colour {
    int32_t red = 0;
    int32_t green = 0;
    int32_t blue = 0;

    bool operator==(const Colour&) const = default;
};

// A fresh colour for a flashing title (the battle's and the ending's): red, green and blue
// drawn in that order, each the integer part of 255 times a draw, so 0 to 254.
Colour NextFlashColour(services::Random& random);

} // namespace state
