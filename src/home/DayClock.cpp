#include "home/DayClock.h"

#include "services/MessageBox.h"
#include "services/Numbers.h"
#include "services/Random.h"
#include "state/GameState.h"

#include <QLocale>
#include <QRegularExpression>

namespace home {

namespace {

// The system's long time format is hours, minutes and seconds, often followed by the time
// zone, which the clock does not show.
const QString& systemTimeFormat() {
    static const QString format = [] {
        QString f = QLocale::system().timeFormat(QLocale::LongFormat);
        f.remove(QRegularExpression(QStringLiteral("\\s*\\bt+\\b")));
        f = f.trimmed();
        return f.isEmpty() ? QStringLiteral("HH:mm:ss") : f;
    }();
    return format;
}

// A gain: the old value plus the draw times the gain's size, in double precision, rounded
// half to even and kept within 32 bits.
void gain(int32_t& field, double size, services::Random& random) {
    const double r = random.next();
    field = services::roundHalfEven32(static_cast<double>(field) + r * size);
}

} // namespace

QString TimeOfDayLabel(QTime time) {
    return QStringLiteral("現在時刻　") + QLocale::system().toString(time, systemTimeFormat());
}

QString SpeedLabel(int32_t messageSpeed) {
    return QStringLiteral("今の速さ　") + services::decimalText(messageSpeed);
}

QString DayLabel(int32_t dayCount) {
    return QStringLiteral("ゲーム開始") + services::decimalText(dayCount) + QStringLiteral("日目");
}

bool DayClockStep(state::GameState& game, services::Random& random) {
    if (game.DayTickCountdown < 0 && game.TrainingDaysLeft > 0) {
        TrainingDay(game, random);
        return true;
    }
    game.DayTickCountdown = services::saturatingSub(game.DayTickCountdown, 1);
    if (game.DayTickCountdown < kCountdownFloor)
        game.DayTickCountdown = kCountdownIdleTop;
    return false;
}

void ApplyTraining(state::Country& c, int32_t kind, services::Random& random) {
    switch (kind) {
    case 1: // life
        gain(c.hp, 50, random);
        gain(c.def, 3, random);
        break;
    case 2: // attack
        gain(c.hp, 30, random);
        gain(c.ofe, 17, random);
        break;
    case 3: // funds
        gain(c.gold, 20.0 * 1000.0, random);
        break;
    case 4: // speed
        gain(c.hp, 25, random);
        gain(c.qui, 3, random);
        break;
    case 5: // all round
        gain(c.hp, 20, random);
        gain(c.ofe, 9, random);
        gain(c.def, 2, random);
        gain(c.qui, 2, random);
        gain(c.gold, 10.0 * 1000.0, random);
        break;
    default: // 0, 7 "do nothing" and anything else: the day passes all the same
        break;
    }
}

void TrainingDay(state::GameState& game, services::Random& random) {
    constexpr int32_t kRandomKind = 6;
    game.DayTickCountdown = kCountdownAfterDay;
    for (int i = 0; i < state::kCountrySlots; ++i) {
        int32_t kind = i == 0 ? game.TrainingKind : random.pick(5);
        if (kind == kRandomKind)
            kind = random.pick(5);
        ApplyTraining(game.CountryTable[static_cast<size_t>(i)], kind, random);
    }
    game.DayCount = services::saturatingAdd(game.DayCount, 1);
    game.TrainingDaysLeft = services::saturatingSub(game.TrainingDaysLeft, 1);
}

void ConfirmStopTime(state::GameState& game, services::MessageBox& box) {
    if (box.ask(QStringLiteral("時間を止めますか？"), services::MsgIcon::None,
                services::MsgDefault::First)) {
        game.TrainingDaysLeft = 0;
        box.tell(QStringLiteral("時間を止めました"));
    }
}

} // namespace home
