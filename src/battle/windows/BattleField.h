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

    // After a step: repaints the soldiers that moved, fell or came back, where they stood and
    // where they stand now, and nothing else of the field (the banner repaints itself when its
    // picture changes). Soldiers that hold their place in a melee cost nothing.
    void updateSoldiers();

    // The banner's two halves, in pixels.
    std::array<QRect, 2> Image1{};
    // The six soldier pictures at the soldiers' size, and the two banner frames scaled to
    // each half: FE1[half][frame].
    std::array<QPixmap, 6> ICONS{};
    std::array<std::array<QPixmap, 2>, 2> FE1{};

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // A soldier's picture as the window has been asked to show it.
    struct Shown {
        QPoint at;
        bool visible = false;
        bool operator==(const Shown&) const = default;
    };
    int opponentIcon() const;
    Shown shownNow(int side, int n) const;
    // Takes note of every soldier that changed since the last note and returns the rectangle
    // that holds its old and new places.
    QRect takeChanges();

    const BattleState& battle_;
    std::array<std::array<Shown, kSoldiersPerSide>, kSides> noted_{};
    int notedIcon_ = 0;
};

} // namespace battle
