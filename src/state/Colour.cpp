/*
 * Builds a colour from three successive random draws.
 */
#include "state/Colour.h"

#include "services/Random.h"

namespace state {

namespace {
int32_t component(services::Random& random) {
    // The cast drops the fraction: a draw of 0.5 gives 127.
    return static_cast<int32_t>(255.0 * static_cast<double>(random.next()));
}
} // namespace

Colour NextFlashColour(services::Random& random) {
    Colour c;
    c.red = component(random);
    c.green = component(random);
    c.blue = component(random);
    return c;
}

} // namespace state
