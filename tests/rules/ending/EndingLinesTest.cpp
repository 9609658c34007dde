/*
 * Guards the fixed texts of the ending against slips in retyping: lengths, widths of dots and
 * marks, and spaces. The lengths also set the timing, because the typewriter shows one more UTF-16
 * unit with each frame.
 */
#include "ending/EndingLines.h"

#include <gtest/gtest.h>

namespace {

using ending::EndingLines;

TEST(EndingLines, EveryLineHasItsLengthInUtf16Units) {
    // Line 18 is our credit line: any length, but not empty.
    const int lengths[ending::kEndingLineCount] = {37, 45, 42, 46, 38, 21, 25, 29, 24, 46,
                                                   35, 41, 44, 28, 35, 32, 27, 31, -1, 15};
    for (int k = 0; k < ending::kEndingLineCount; ++k) {
        if (lengths[k] < 0)
            EXPECT_FALSE(EndingLines()[k].isEmpty());
        else
            EXPECT_EQ(EndingLines()[k].size(), lengths[k]) << "line " << k;
    }
}

TEST(EndingLines, DotsAreHalfWidthAndMarksFullWidth) {
    for (int k = 0; k < ending::kEndingLineCount; ++k) {
        for (QChar ch : EndingLines()[k]) {
            EXPECT_NE(ch, QChar(0x30FB)) << "full-width dot in line " << k;
            EXPECT_FALSE(QStringLiteral("!?()").contains(ch)) << "ASCII mark in line " << k;
        }
    }
    EXPECT_EQ(EndingLines()[14].count(QChar(0xFF65)), 16);
    EXPECT_EQ(EndingLines()[17].count(QChar(0xFF65)), 17);
}

TEST(EndingLines, TheOneIdeographicSpaceIsInTheFirstLine) {
    for (int k = 0; k < ending::kEndingLineCount; ++k) {
        if (k == 18)
            continue;
        EXPECT_EQ(EndingLines()[k].count(QChar(0x3000)), k == 0 ? 1 : 0) << "line " << k;
    }
    EXPECT_EQ(EndingLines()[0].indexOf(QChar(0x3000)), 11);
    // An ASCII space stands right before the wide one, and the two are easily confused in an
    // editor.
    EXPECT_EQ(EndingLines()[0].at(10), u' ');
}

TEST(EndingLines, SpacesAtTheEndsAreKept) {
    EXPECT_EQ(EndingLines()[19], u"     THE  END！！"_qs);
    EXPECT_TRUE(EndingLines()[14].endsWith(u"･･･    "_qs));
    EXPECT_TRUE(EndingLines()[16].endsWith(u"！ "_qs));
}

} // namespace
