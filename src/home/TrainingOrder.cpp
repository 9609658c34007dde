#include "home/TrainingOrder.h"

#include "services/MessageBox.h"
#include "services/Numbers.h"
#include "state/GameState.h"

#include <cmath>

namespace home {

int32_t TrainingDaysFromText(const QString& daysText) {
    // The magnitude is taken before the conversion, so -1e10 saturates like 1e10 instead of
    // landing on the one negative value that has no positive counterpart.
    return services::truncToInt32(std::fabs(services::LeadingNumber(daysText)));
}

bool TakeTrainingOrder(state::GameState& game, const QString& kindText, const QString& daysText,
                       services::MessageBox& box) {
    const double kind = services::LeadingNumber(kindText);
    if (kind == 0) {
        box.tell(QStringLiteral("内容を決めましょう"));
        return false;
    }
    game.TrainingKind = services::roundHalfEven32(kind);
    game.TrainingDaysLeft = TrainingDaysFromText(daysText);
    return true;
}

} // namespace home
