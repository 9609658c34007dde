#pragma once

#include "battle/BattleState.h"
#include "state/Colour.h"

#include <cstdint>

namespace services {
class Random;
}

namespace battle {

// The effects draw in the rules' one colour type.
using state::Colour;

// The battle window's drawing that shows at once: every element reaches the screen as soon
// as it is drawn, over the field, the soldiers and the banners. Places are twips in the
// window's drawing area; lines and outlines are one pixel wide.
class Drawing {
public:
    virtual ~Drawing() = default;
    virtual void fillColour(Colour colour) = 0; // the fill style stays transparent
    virtual void clear() = 0;                   // the field shows as before
    virtual void circle(float x, float y, float radius, Colour colour) = 0;
    virtual void line(float x0, float y0, float x1, float y1, Colour colour) = 0;
    virtual void box(float x0, float y0, float x1, float y1, Colour colour) = 0;
};

// What an effect needs of the windows around the drawing.
class EffectHost {
public:
    virtual ~EffectHost() = default;
    virtual void hideItemDialog() = 0; // Form7
    virtual void showItemDialog() = 0;
    virtual void hidePanel() = 0; // kab, so that the drawing covers the whole window
    virtual void showPanel() = 0;
    virtual void hold() = 0;                 // the finished picture stays a moment
    virtual OuterSize outerSize() const = 0; // W and H, frame and title bar included
    virtual void picturesChanged() {}        // a soldier picture moved, showed or hid
};

// The eight pictures. Each hides the item dialog and the panel, clears the window, draws its
// picture element by element (holding the finished one for ACT5 to ACT8), clears again and
// shows the panel and the dialog again. Only act1 and ACT8 draw random numbers.
void act1(Drawing& drawing, EffectHost& host, services::Random& random); // scattered circles
void act2(Drawing& drawing, EffectHost& host);                           // blue rings
void ACT3(Drawing& drawing, EffectHost& host);                           // green rings
void ACT4(Drawing& drawing, EffectHost& host);                           // red rings
void ACT5(Drawing& drawing, EffectHost& host);                           // grey curtain
void act6(Drawing& drawing, EffectHost& host);                           // red curtain
void ACT7(Drawing& drawing, EffectHost& host);                           // cyan curtain
void ACT8(Drawing& drawing, EffectHost& host, services::Random& random); // lightning

} // namespace battle
