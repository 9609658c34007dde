#include "services/TextUnits.h"

#include <limits>

namespace services {

namespace {

int unitsOf(char32_t c) {
    if (c < 0x80)
        return 1;
    if (c >= 0xFF61 && c <= 0xFF9F) // half-width katakana and punctuation
        return 1;
    return 2;
}

// Walks the characters of `text` (a surrogate pair is one character) while they fit in
// `maxUnits`; returns how many UTF-16 units fit and adds the character units to `units`.
qsizetype fitting(const QString& text, int maxUnits, int& units) {
    qsizetype end = 0;
    const qsizetype n = text.size();
    while (end < n) {
        qsizetype next = end + 1;
        char32_t c = text[end].unicode();
        if (text[end].isHighSurrogate() && next < n && text[next].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[end], text[next]);
            ++next;
        }
        if (units + unitsOf(c) > maxUnits)
            break;
        units += unitsOf(c);
        end = next;
    }
    return end;
}

} // namespace

int textUnits(const QString& text) {
    int units = 0;
    fitting(text, std::numeric_limits<int>::max() / 2, units);
    return units;
}

QString clipToUnits(const QString& text, int maxUnits) {
    int units = 0;
    return text.left(fitting(text, maxUnits, units));
}

} // namespace services
