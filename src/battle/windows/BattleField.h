#pragma once

#include "battle/BattleState.h"

#include <QPixmap>
#include <QRect>
#include <QWidget>
#include <array>

class QPainter;

namespace battle {

// The battle field: the banner Image1(0) and Image1(1) along the top and every visible
// soldier picture (HEIM, HEIT), painted from the battle state with pictures scaled once.
class BattleField final : public QWidget {
    Q_OBJECT
public:
    explicit BattleField(const BattleState& battle, QWidget* parent = nullptr);

    // ICONS(0) to ICONS(5) and FE1(0), FE1(1), at the sizes the field shows them.
    void loadPictures();
    // Everything the field shows, onto any painter (the window, or an image).
    void paintField(QPainter& painter) const;

    // The banner's two halves, in pixels.
    std::array<QRect, 2> Image1{};
    // The six soldier pictures at the soldiers' size, and the two banner frames scaled to
    // each half: FE1[half][frame].
    std::array<QPixmap, 6> ICONS{};
    std::array<std::array<QPixmap, 2>, 2> FE1{};

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const BattleState& battle_;
};

} // namespace battle
