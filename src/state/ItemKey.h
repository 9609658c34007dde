#pragma once

#include <QString>
#include <cstdint>

namespace state {

// An item key is the shop's name of the item, one blank and the strength digit: "爆弾 1".

// The first character of the key; it tells the items apart.
QString ItemKind(const QString& itemKey);

// The strength digit at the end of the key, 1 to 9; 0 when the key ends in no digit.
int32_t Potency(const QString& itemKey);

} // namespace state
