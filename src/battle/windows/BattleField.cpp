#include "battle/windows/BattleField.h"

#include "ui/windows/Pictures.h"
#include "ui/windows/Twips.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace battle {

BattleField::BattleField(const BattleState& battle, QWidget* parent)
    : QWidget(parent), battle_(battle) {
    Image1[0] = ui::twipsRect(0, 0, 3735, 1455);
    Image1[1] = ui::twipsRect(3720, 0, 3855, 1455);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void BattleField::loadPictures() {
    const QSize soldier = ui::twipsSize(kSoldierSize, kSoldierSize);
    for (int i = 0; i < static_cast<int>(ICONS.size()); ++i)
        ICONS[static_cast<size_t>(i)] = ui::picture(ui::soldierName(i), soldier);
    for (size_t half = 0; half < 2; ++half)
        for (int frame = 0; frame < 2; ++frame)
            FE1[half][static_cast<size_t>(frame)] =
                ui::picture(ui::bannerName(frame), Image1[half].size());
}

void BattleField::paintField(QPainter& painter) const {
    if (battle_.BannerFrame == 0 || battle_.BannerFrame == 1) {
        for (size_t half = 0; half < 2; ++half)
            painter.drawPixmap(Image1[half].topLeft(),
                               FE1[half][static_cast<size_t>(battle_.BannerFrame)]);
    }
    const int opponentIcon =
        battle_.OpponentIcon >= 1 && battle_.OpponentIcon <= 5 ? battle_.OpponentIcon : 1;
    for (int side = 0; side < kSides; ++side) {
        const QPixmap& icon = ICONS[static_cast<size_t>(side == 0 ? 0 : opponentIcon)];
        const int count = std::clamp(battle_.FieldedPictures[side], 0, kSoldiersPerSide);
        for (int n = 0; n < count; ++n) {
            const SoldierPicture& p = battle_.Soldiers[side][n];
            if (p.visible)
                painter.drawPixmap(static_cast<int>(std::lround(p.left / ui::kTwipsPerPixel)),
                                   static_cast<int>(std::lround(p.top / ui::kTwipsPerPixel)), icon);
        }
    }
}

void BattleField::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintField(painter);
}

} // namespace battle
