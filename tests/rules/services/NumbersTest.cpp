/*
 * Pins down the number helpers that the rules build on: reading numbers from text, rounding and
 * saturating to 32 bits, writing and strictly parsing decimals, random draws and tick differences.
 * Most tests feed literal edge values straight to one free function. LeadingNumber is the lenient
 * reader, which takes what it can from the start of a text, while parseDecimalInt32 accepts a text
 * whole or not at all. The pick test instead scripts the draws behind services::random().
 */
#include "services/Numbers.h"
#include "services/Random.h"
#include "services/TickClock.h"
#include "support/Scripted.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// Spaces, tabs and line feeds are skipped even inside a number, so "3 e 2" reads as 3e2 = 300. D
// works as an exponent mark like E, and a mark without digits is ignored: "1e+" gives 1. Reading
// stops at the first character that does not fit, so "&O19" is octal 1 because 9 is no octal
// digit. Full-width digits and the full-width space do not count as digits or blanks.
TEST(LeadingNumber, ReadsTheNumberATextBeginsWith) {
    const struct {
        const char16_t* text;
        double expected;
    } cases[] = {
        {u"12abc", 12},
        {u"2.9", 2.9},
        {u"-3", -3},
        {u" 1 2", 12},
        {u"1e3", 1000},
        {u"1D2", 100},
        {u"1d-1", 0.1},
        {u"&H1F", 31},
        {u"&h1f", 31},
        {u"&O17", 15},
        {u"&O19", 1},
        {u"abc", 0},
        {u"", 0},
        {u"\t5\n0", 50},
        {u"+7x", 7},
        {u"1.2.3", 1.2},
        {u".5", 0.5},
        {u"- 4", -4},
        {u"1e", 1},
        {u"1e+", 1},
        {u"&Hzz", 0},
        {u"&", 0},
        {u"　5", 0},
        {u"１２", 0},
        {u"3 e 2", 300},
        {u"-", 0},
        {u"2.5D00000002", 250},
        {u"1e-0000001", 0.1},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(services::LeadingNumber(QString::fromUtf16(c.text)), c.expected)
            << QString::fromUtf16(c.text).toStdString();
}

// An exponent too large for a double gives the largest finite value with the sign kept, not
// infinity; one too small gives zero.
TEST(LeadingNumber, HugeExponentsStayFinite) {
    EXPECT_EQ(services::LeadingNumber(u"1e999999"_qs), std::numeric_limits<double>::max());
    EXPECT_EQ(services::LeadingNumber(u"-1e400"_qs), -std::numeric_limits<double>::max());
    EXPECT_EQ(services::LeadingNumber(u"1e-999"_qs), 0.0);
}

// Converting a double outside the int32_t range is undefined in C++, so the limits, the infinities
// and NaN each need a defined result. 2147483647.4 still rounds to kMax itself, whereas
// -2147483648.6 would round to one below kMin and is held there.
TEST(Rounding, HalvesGoToTheEvenNeighbourAndSaturate) {
    const struct {
        double value;
        int32_t expected;
    } cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {-0.5, 0},
        {-2.5, -2},
        {-1.5, -2},
        {2.4, 2},
        {2.6, 3},
        {-2.6, -3},
        {1e10, kMax},
        {-1e10, kMin},
        {2147483647.4, kMax},
        {-2147483648.6, kMin},
        {std::numeric_limits<double>::infinity(), kMax},
        {-std::numeric_limits<double>::infinity(), kMin},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(services::roundHalfEven32(c.value), c.expected) << c.value;
}

// Truncation differs from the rounding above on the same kind of value: -2.9 becomes -2 here, not
// -3.
TEST(Rounding, IntegerPartDropsTheFractionTowardZero) {
    EXPECT_EQ(services::truncToInt32(2.9), 2);
    EXPECT_EQ(services::truncToInt32(-2.9), -2);
    EXPECT_EQ(services::truncToInt32(1e12), kMax);
    EXPECT_EQ(services::truncToInt32(-1e12), kMin);
}

TEST(SaturatingArithmetic, StaysInRange) {
    EXPECT_EQ(services::saturatingAdd(kMax, 1), kMax);
    EXPECT_EQ(services::saturatingAdd(kMin, -1), kMin);
    EXPECT_EQ(services::saturatingSub(kMin, 1), kMin);
    EXPECT_EQ(services::saturatingMul(100000, 100000), kMax);
    EXPECT_EQ(services::saturatingMul(-100000, 100000), kMin);
    EXPECT_EQ(services::saturatingAdd(-5, 3), -2);
}

TEST(NumberText, PlainDecimalAndSignPosition) {
    EXPECT_EQ(services::decimalText(736), u"736"_qs);
    EXPECT_EQ(services::decimalText(-5), u"-5"_qs);
    EXPECT_EQ(services::decimalText(0), u"0"_qs);
    // kMin has no positive counterpart in int32_t, so text made by negating the value first would
    // overflow here.
    EXPECT_EQ(services::decimalText(kMin), u"-2147483648"_qs);
    // A non-negative number gets a space where the minus sign would stand, so single digits take
    // two characters with either sign.
    EXPECT_EQ(services::signedDigitText(1), u" 1"_qs);
    EXPECT_EQ(services::signedDigitText(0), u" 0"_qs);
    EXPECT_EQ(services::signedDigitText(-3), u"-3"_qs);
}

TEST(NumberText, OnlyExactDecimalIntegersParse) {
    const struct {
        const char16_t* text;
        bool ok;
        int32_t value;
    } cases[] = {
        {u"736", true, 736},
        {u"-5", true, -5},
        {u"0", true, 0},
        {u"2147483647", true, kMax},
        {u"-2147483648", true, kMin},
        {u"2147483648", false, 0},
        {u"99999999999", false, 0},
        {u"abc", false, 0},
        {u"12x", false, 0},
        {u"", false, 0},
        {u"-", false, 0},
        {u" 5", false, 0},
        {u"5 ", false, 0},
        {u"1.0", false, 0},
        {u"+5", false, 0},
        {u"１２", false, 0},
    };
    for (const auto& c : cases) {
        // 12345 is a marker: a refused text must leave the output variable as it was, not set it
        // to 0.
        int32_t v = 12345;
        EXPECT_EQ(services::parseDecimalInt32(QString::fromUtf16(c.text), v), c.ok)
            << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(v, c.ok ? c.value : 12345);
    }
}

// As a float, 0xFFFFFFFF rounds up to 2^32, so a plain division by 2^32 would give exactly 1 and
// let pick(n) return n, one past its range.
TEST(RandomDraws, NeverReachOne) {
    EXPECT_LT(services::MersenneRandom::toUnit(0xFFFFFFFFu), 1.0f);
    EXPECT_EQ(services::MersenneRandom::toUnit(0u), 0.0f);
    // The same fixed seed gives the same draws in every run.
    services::MersenneRandom a, b;
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(a.next(), b.next());
}

// 0.3333 * 3 is just under 1 and gives 0, 0.9999999 * 3 stays under 3 and gives 2, and 0.5 * 256
// gives 128. Each pick uses up exactly one draw.
TEST(RandomDraws, APickTakesTheIntegerPartOfADrawTimesN) {
    testing_support::ScriptedRandom draws({0.0f, 0.3333f, 0.9999999f, 0.5f});
    EXPECT_EQ(services::random().pick(3), 0);
    EXPECT_EQ(services::random().pick(3), 0);
    EXPECT_EQ(services::random().pick(3), 2);
    EXPECT_EQ(services::random().pick(256), 128);
    EXPECT_EQ(draws.drawn, 4);
}

TEST(TickClock, DifferencesSurviveTheWrap) {
    EXPECT_EQ(services::ticksBetween(0xFFFFFFF0u, 0x10u), 0x20u);
    EXPECT_EQ(services::ticksBetween(100u, 151u), 51u);
}

} // namespace
