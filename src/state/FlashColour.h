#pragma once

#include <cstdint>

namespace ui {
class Random;
}

namespace state {

struct FlashColour {
    int32_t red = 0;
    int32_t green = 0;
    int32_t blue = 0;
};

// A fresh colour for a flashing title (the battle's and the ending's): red, green and blue
// drawn in that order, each the integer part of 255 times a draw, so 0 to 254.
FlashColour NextFlashColour(ui::Random& random);

} // namespace state
