/*
 * Checks which rank text a number of days earns and how that text is spelt.
 */
#include "ending/Rank.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// Both ends of each band are tried, such as 499 and 500. A negative count falls through to the
// last rank, so the first band needs its lower limit of 0.
TEST(Rank, BandsOfDaysUsed) {
    const QString a = u"   A　４９９日以下"_qs;
    const QString b = u"   B　５００－１４９９日"_qs;
    const QString c = u"   C　１５００－２９９９日"_qs;
    const QString d = u"   D　３０００日以上"_qs;
    const struct {
        int32_t days;
        QString rank;
    } cases[] = {
        {0, a},    {499, a},  {500, b},  {1499, b},
        {1500, c}, {2999, c}, {3000, d}, {std::numeric_limits<int32_t>::max(), d},
        {-1, d}, // below every band
    };
    for (const auto& x : cases)
        EXPECT_EQ(ending::RankText(x.days), x.rank) << x.days;
}

TEST(Rank, TextsBeginWithThreeAsciiSpacesAndUseFullWidthDigitsAndDashes) {
    for (int32_t days : {0, 500, 1500, 3000}) {
        const QString rank = ending::RankText(days);
        EXPECT_TRUE(rank.startsWith(u"   "_qs)) << days;
        EXPECT_EQ(rank.at(4), QChar(0x3000)) << days;
        // Index 3 holds the ASCII letter and 4 the wide space, so the full-width part starts at 5.
        for (qsizetype i = 5; i < rank.size(); ++i) {
            EXPECT_FALSE(rank.at(i).unicode() < 0x80) << days << " at " << i;
        }
    }
}

} // namespace
