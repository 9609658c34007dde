/*
 * Draws eight pictures over the battle window, one element at a time, so the growing drawing is
 * itself the animation. Each public function hands a colour rule to one of two shared shapes,
 * rings or curtain, or brings its own loop of random elements. All of them run inside effectFrame,
 * which fixes the order of hiding, clearing, drawing, clearing and showing again. No state is kept
 * here between calls.
 */
#include "battle/ScreenEffects.h"

#include "services/Numbers.h"
#include "services/Random.h"

namespace battle {

namespace {

constexpr Colour kBlack{0, 0, 0};

// The frame every picture is drawn in.
template <class Picture>
void effectFrame(Drawing& drawing, EffectHost& host, bool holds, Picture picture) {
    drawing.fillColour(kBlack);
    host.hideItemDialog();
    host.hidePanel();
    drawing.clear();
    // The size is read once, after the panel is hidden, and the picture works with that one value
    // to its end.
    picture(host.outerSize());
    if (holds)
        host.hold();
    drawing.clear();
    host.showPanel();
    host.showItemDialog();
}

// The integer part of 255 x i / last, the quotient taken first in double precision.
int32_t brightness(int32_t i, int32_t last) {
    // With last 2000, i 1000 gives 255 x 0.5 = 127.5 and so 127; i 0 gives 0 and i 2000 gives 255.
    // last must not be 0.
    return services::truncToInt32(255.0 * (static_cast<double>(i) / last));
}

template <class Shade> void rings(Drawing& drawing, EffectHost& host, Shade shade) {
    effectFrame(drawing, host, false, [&](OuterSize outer) {
        // The radius grows by 3 from 0 to 6000 while the brightness climbs from 0 to 255, so the
        // rings are darkest at the centre.
        for (int32_t i = 0; i <= 2000; ++i) {
            const int32_t v = brightness(i, 2000);
            drawing.circle(static_cast<float>(outer.width / 2.0),
                           static_cast<float>(outer.height / 2.0), static_cast<float>(3 * i),
                           shade(v));
        }
    });
}

template <class Shade> void curtain(Drawing& drawing, EffectHost& host, Shade shade) {
    effectFrame(drawing, host, true, [&](OuterSize outer) {
        const float middle = static_cast<float>(outer.width / 2.0);
        const float bottom = static_cast<float>(outer.height);
        // Each strip is 2 wide and i moves by 2, so neighbouring strips meet without a gap on both
        // sides of the middle. The shade falls from 255 at the middle to 0 at i 5000.
        for (int32_t i = 0; i <= 5000; i += 2) {
            const Colour k = shade(255 - brightness(i, 5000));
            const float step = static_cast<float>(i);
            drawing.box(middle + step - 2.0f, 0.0f, middle + step, bottom, k);
            drawing.box(middle - step + 2.0f, 0.0f, middle - step, bottom, k);
        }
    });
}

} // namespace

void act1(Drawing& drawing, EffectHost& host, services::Random& random) {
    effectFrame(drawing, host, false, [&](OuterSize outer) {
        for (int32_t i = 0; i <= 5000; ++i) {
            // The draws go into locals because C++ leaves the evaluation order of call arguments
            // open; this way the same random sequence gives the same circle. Each circle takes
            // five numbers.
            const float u1 = random.next();
            const float u2 = random.next();
            const float u3 = random.next();
            const float u4 = random.next();
            const float u5 = random.next();
            const auto component = [](float u) { return services::roundHalfEven32(255.0f * u); };
            drawing.circle(u1 * static_cast<float>(outer.width),
                           u2 * static_cast<float>(outer.height), 300.0f,
                           {component(u3), component(u4), component(u5)});
        }
    });
}

void act2(Drawing& drawing, EffectHost& host) {
    rings(drawing, host, [](int32_t v) { return Colour{0, 0, v}; });
}

void ACT3(Drawing& drawing, EffectHost& host) {
    rings(drawing, host, [](int32_t v) { return Colour{0, v, 0}; });
}

void ACT4(Drawing& drawing, EffectHost& host) {
    rings(drawing, host, [](int32_t v) { return Colour{v, 0, 0}; });
}

void ACT5(Drawing& drawing, EffectHost& host) {
    curtain(drawing, host, [](int32_t c) { return Colour{c, c, c}; });
}

void act6(Drawing& drawing, EffectHost& host) {
    curtain(drawing, host, [](int32_t c) { return Colour{c, 0, 0}; });
}

void ACT7(Drawing& drawing, EffectHost& host) {
    curtain(drawing, host, [](int32_t c) { return Colour{0, c, c}; });
}

void ACT8(Drawing& drawing, EffectHost& host, services::Random& random) {
    effectFrame(drawing, host, true, [&](OuterSize outer) {
        const float width = static_cast<float>(outer.width);
        for (int32_t b = 0; b <= 20; ++b) {
            // A draw of 0.5 gives 150 x 0.5 + 20 = 95, and blue stays at 255. The shade is drawn
            // before the starting place, once for each bolt.
            const int32_t t = services::truncToInt32(150.0f * random.next() + 20.0f);
            const Colour shade{t, t, 255};
            float x = random.next() * width;
            // The first segment runs from -100 to 0, above the top edge. Each further one starts
            // where the last ended, up to 200 to either side.
            for (int32_t y = 0; y <= 5000; y += 100) {
                const float x0 = x;
                x = x + (400.0f * random.next() - 200.0f);
                const float top = static_cast<float>(y - 100);
                const float foot = static_cast<float>(y);
                // The same segment is drawn 41 times, each one twip further right, to give the
                // bolt its width.
                for (int32_t d = 0; d <= 40; ++d) {
                    const float dx = static_cast<float>(d);
                    drawing.line(x0 + dx, top, x + dx, foot, shade);
                }
            }
        }
    });
}

} // namespace battle
