/*
 * Turns text into numbers and back, and brings results into the 32-bit range. One reader is
 * lenient and takes whatever number the text starts with, building a cleaned ASCII copy for the C
 * library to convert; the other accepts a whole text or refuses it. Conversions from double share
 * one range check, and the integer sums work in 64 bits before they are clamped.
 */
#include "services/Numbers.h"

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>

namespace services {

namespace {

bool isSkipped(QChar c) {
    // A carriage return is not skipped, so it ends the number like a letter would.
    return c == u' ' || c == u'\t' || c == u'\n';
}

int digitValue(QChar c, int base) {
    const char16_t u = c.unicode();
    int v = -1;
    if (u >= u'0' && u <= u'9')
        v = u - u'0';
    else if (u >= u'a' && u <= u'f')
        v = 10 + (u - u'a');
    else if (u >= u'A' && u <= u'F')
        v = 10 + (u - u'A');
    // A digit too large for the base ends the number: "&O19" reads as 1.
    return v >= 0 && v < base ? v : -1;
}

// An exponent such as "1E999" converts to infinity, which becomes DBL_MAX here.
double finite(double v) {
    if (std::isnan(v))
        return 0.0;
    if (v > DBL_MAX)
        return DBL_MAX;
    if (v < -DBL_MAX)
        return -DBL_MAX;
    return v;
}

} // namespace

double LeadingNumber(const QString& text) {
    // Drop the skipped characters first: " 1 2" reads as 12.
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (!isSkipped(c))
            s.append(c);

    qsizetype i = 0;
    const qsizetype n = s.size();

    if (n >= 2 && s[0] == u'&') {
        const QChar k = s[1].toUpper();
        const int base = k == u'H' ? 16 : k == u'O' ? 8 : 0;
        if (base != 0) {
            double v = 0;
            for (i = 2; i < n; ++i) {
                const int d = digitValue(s[i], base);
                if (d < 0)
                    break;
                // Summing in a double lets a long run of digits lose precision or reach infinity,
                // which finite() clamps, where an integer would wrap. "&HFFFF" is therefore 65535,
                // not -1.
                v = v * base + d;
            }
            return finite(v);
        }
        // An "&" without H or O after it gives 0, even when digits follow, as in "&12".
        return 0.0;
    }

    std::string ascii;
    if (i < n && (s[i] == u'+' || s[i] == u'-')) {
        ascii.push_back(static_cast<char>(s[i].unicode()));
        ++i;
    }
    bool anyDigit = false;
    bool point = false;
    for (; i < n; ++i) {
        const QChar c = s[i];
        if (c >= u'0' && c <= u'9') {
            ascii.push_back(static_cast<char>(c.unicode()));
            anyDigit = true;
        } else if (c == u'.' && !point) {
            ascii.push_back('.');
            point = true;
        } else {
            break;
        }
    }
    // A sign or a point alone is no number, and an exponent cannot stand without digits before it.
    if (!anyDigit)
        return 0.0;
    // strtod does not know D as an exponent mark, so both letters are passed on as "e": "1.5D3"
    // becomes "1.5e3", 1500.
    if (i < n && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
        std::string exponent = "e";
        qsizetype j = i + 1;
        if (j < n && (s[j] == u'+' || s[j] == u'-')) {
            exponent.push_back(static_cast<char>(s[j].unicode()));
            ++j;
        }
        bool expDigit = false;
        bool significant = false;
        for (; j < n && s[j] >= u'0' && s[j] <= u'9'; ++j) {
            expDigit = true;
            // Leading zeros say nothing ("D00000002" is 2) and must not use up the room below.
            significant = significant || s[j] != u'0';
            // Long exponents only saturate; keep the text short enough for strtod.
            if (significant && exponent.size() < 8)
                exponent.push_back(static_cast<char>(s[j].unicode()));
        }
        // An exponent mark without digits is dropped and the number before it stands: "2E+" is 2.
        if (expDigit)
            ascii += exponent;
    }
    // The decimal point is always ".", whatever the user's locale says.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return finite(strtod_l(ascii.c_str(), nullptr, cLocale));
}

namespace {

// A double to a whole number without undefined behaviour: NaN gives 0, anything beyond the
// range gives its end, everything else goes through `whole`.
template <class Whole> int32_t toInt32(double value, Whole whole) {
    if (std::isnan(value))
        return 0;
    // The limits are tested before rounding, yet the cast stays in range: 2147483646.7 passes this
    // test and rounds to 2147483647, which still fits.
    if (value >= 2147483647.0)
        return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(whole(value));
}

} // namespace

int32_t roundHalfEven32(double value) {
    // nearbyint follows the current rounding mode, which is round-to-nearest-even.
    return toInt32(value, [](double v) { return std::nearbyint(v); });
}

int32_t truncToInt32(double value) {
    return toInt32(value, [](double v) { return std::trunc(v); });
}

int32_t saturateToInt32(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

int32_t saturatingAdd(int32_t a, int32_t b) {
    return saturateToInt32(static_cast<int64_t>(a) + b);
}

int32_t saturatingSub(int32_t a, int32_t b) {
    return saturateToInt32(static_cast<int64_t>(a) - b);
}

int32_t saturatingMul(int32_t a, int32_t b) {
    // Even the largest product, -2147483648 squared, is 2^62 and fits in 64 bits, so it is
    // clamped, not overflowed.
    return saturateToInt32(static_cast<int64_t>(a) * b);
}

QString decimalText(int32_t value) {
    return QString::number(value);
}

QString signedDigitText(int32_t value) {
    return value < 0 ? QString::number(value) : u' ' + QString::number(value);
}

bool parseDecimalInt32(const QString& text, int32_t& out) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    bool negative = false;
    if (i < n && text[i] == u'-') {
        negative = true;
        ++i;
    }
    // Fails on an empty text or a lone "-". On every failure `out` keeps its old value.
    if (i == n)
        return false;
    int64_t v = 0;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c < u'0' || c > u'9')
            return false;
        v = v * 10 + (c.unicode() - u'0');
        // Checking after each digit keeps v from overflowing on long texts. The limit is one above
        // the largest int32_t so that "-2147483648" gets through; without the minus the range test
        // below refuses it.
        if (v > 2147483648LL)
            return false;
    }
    if (negative)
        v = -v;
    if (v > std::numeric_limits<int32_t>::max() || v < std::numeric_limits<int32_t>::min())
        return false;
    out = static_cast<int32_t>(v);
    return true;
}

} // namespace services
