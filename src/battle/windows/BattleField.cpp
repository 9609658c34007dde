/*
 * Paints banner and soldiers straight from the battle state and remembers in noted_ where each
 * soldier was last shown. After a step, updateSoldiers compares the state with that note and asks
 * for a repaint of the changed area alone; paintEvent makes the same comparison for changes it
 * meets first. The pictures have to be loaded before anything can be seen.
 */
#include "battle/windows/BattleField.h"

#include "ui/windows/Pictures.h"
#include "ui/windows/Twips.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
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
    // Each frame is rendered once per half because the halves have their own sizes, which the
    // constructor has already set.
    for (size_t half = 0; half < 2; ++half)
        for (int frame = 0; frame < 2; ++frame)
            FE1[half][static_cast<size_t>(frame)] =
                ui::picture(ui::bannerName(frame), Image1[half].size());
}

int BattleField::opponentIcon() const {
    // Picture 0 belongs to the player's side, so 0 is turned into 1 just like a number above 5.
    return battle_.OpponentIcon >= 1 && battle_.OpponentIcon <= 5 ? battle_.OpponentIcon : 1;
}

BattleField::Shown BattleField::shownNow(int side, int n) const {
    const SoldierPicture& p = battle_.Soldiers[side][n];
    // Every hidden soldier gives the same empty value, so one that moves while hidden does not
    // count as changed.
    if (n >= std::clamp(battle_.FieldedPictures[side], 0, kSoldiersPerSide) || !p.visible)
        return {};
    // Places are compared in whole pixels, so a move too small to shift the picture causes no
    // repaint.
    return {QPoint(static_cast<int>(std::lround(p.left / ui::kTwipsPerPixel)),
                   static_cast<int>(std::lround(p.top / ui::kTwipsPerPixel))),
            true};
}

void BattleField::paintField(QPainter& painter) const {
    // Any other frame number draws no banner, which also keeps the index within FE1.
    if (battle_.BannerFrame == 0 || battle_.BannerFrame == 1) {
        for (size_t half = 0; half < 2; ++half)
            painter.drawPixmap(Image1[half].topLeft(),
                               FE1[half][static_cast<size_t>(battle_.BannerFrame)]);
    }
    for (int side = 0; side < kSides; ++side) {
        const QPixmap& icon = ICONS[static_cast<size_t>(side == 0 ? 0 : opponentIcon())];
        const int count = std::clamp(battle_.FieldedPictures[side], 0, kSoldiersPerSide);
        for (int n = 0; n < count; ++n) {
            const Shown shown = shownNow(side, n);
            if (shown.visible)
                painter.drawPixmap(shown.at, icon);
        }
    }
}

QRect BattleField::takeChanges() {
    // Every soldier picture is rendered at the soldiers' size (see loadPictures).
    const QSize size = ui::twipsSize(kSoldierSize, kSoldierSize);
    // This has to be compared before the note is renewed. notedIcon_ starts at 0, which
    // opponentIcon never returns, so the first call counts as a change.
    const bool iconChanged = notedIcon_ != opponentIcon();
    notedIcon_ = opponentIcon();
    QRect changed;
    for (int side = 0; side < kSides; ++side) {
        for (int n = 0; n < kSoldiersPerSide; ++n) {
            const Shown now = shownNow(side, n);
            Shown& noted = noted_[side][n];
            if (now == noted && !(iconChanged && side == 1))
                continue;
            // The old place is added to have the picture wiped there, the new one to have it
            // drawn. The result is one rectangle around all of them, so it can also cover ground
            // between soldiers.
            if (noted.visible)
                changed |= QRect(noted.at, size);
            if (now.visible)
                changed |= QRect(now.at, size);
            noted = now;
        }
    }
    return changed;
}

void BattleField::updateSoldiers() {
    const QRect changed = takeChanges();
    if (!changed.isEmpty())
        update(changed);
}

void BattleField::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    paintField(painter);
    // A soldier changed without a word to the field (a repaint came first) is drawn where it
    // stands now within this paint; if its old or new place reaches outside, paint that again.
    const QRect changed = takeChanges();
    // The changes are already noted by now, so the extra paint finds nothing new unless the state
    // moves again, and painting does not go round in circles.
    if (!changed.isEmpty() && !(QRegion(changed) - event->region()).isEmpty())
        update(changed);
}

} // namespace battle
