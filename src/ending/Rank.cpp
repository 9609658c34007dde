#include "ending/Rank.h"

#include <cmath>

namespace ending {

QString RankText(int32_t dayCount) {
    // Bands of 500 days; a day count below zero (only a tampered saved game has one) falls
    // outside every band and ranks last.
    const double band = std::floor(static_cast<double>(dayCount) / 500.0);
    if (band == 0)
        return QStringLiteral("   A　４９９日以下");
    if (band >= 1 && band <= 2)
        return QStringLiteral("   B　５００－１４９９日");
    if (band >= 3 && band <= 5)
        return QStringLiteral("   C　１５００－２９９９日");
    return QStringLiteral("   D　３０００日以上");
}

} // namespace ending
