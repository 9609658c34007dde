#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace state {
struct GameState;
}
namespace services {
class MessageBox;
}

namespace home {

// The entries of the training-order dialog; the leading digit is the training kind.
inline const std::array<QString, 7> kTrainingEntries = {
    QStringLiteral("1生命力中心"),     QStringLiteral("2攻撃力中心"),
    QStringLiteral("3資金稼ぎ中心"),   QStringLiteral("4素早さ中心"),
    QStringLiteral("5全体的に"),       QStringLiteral("6目茶苦茶"),
    QStringLiteral("7なんにもしない"),
};

// The number of days a days box orders: the number it begins with, fraction dropped, made
// positive. A reading beyond the 32-bit range orders the most days there are.
int32_t TrainingDaysFromText(const QString& daysText);

// Takes an order from the dialog's two boxes. With no entry chosen the player is asked to
// choose one and nothing changes; otherwise the kind and the days replace any running order
// at once. Returns whether the order was taken.
bool TakeTrainingOrder(state::GameState& game, const QString& kindText, const QString& daysText,
                       services::MessageBox& box);

} // namespace home
