#pragma once

#include <QString>

namespace services {

// Length of a text the way a double-byte Japanese system counts it: a half-width
// character (ASCII or half-width katakana) is one unit, every other character two.
int textUnits(const QString& text);

// The longest start of `text` that fits in `maxUnits`, never splitting a character.
QString clipToUnits(const QString& text, int maxUnits);

} // namespace services
