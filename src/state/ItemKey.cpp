/*
 * Takes an item key apart from its two ends: the kind from the front, the strength from the last
 * character.
 */
#include "state/ItemKey.h"

namespace state {

QString ItemKind(const QString& itemKey) {
    if (itemKey.isEmpty())
        return {};
    // A character stored as a surrogate pair fills two QChars; taking one would cut it in half.
    if (itemKey.size() >= 2 && itemKey[0].isHighSurrogate() && itemKey[1].isLowSurrogate())
        return itemKey.left(2);
    return itemKey.left(1);
}

int32_t Potency(const QString& itemKey) {
    if (itemKey.isEmpty())
        return 0;
    const QChar last = itemKey.back();
    return last >= u'0' && last <= u'9' ? last.unicode() - u'0' : 0;
}

} // namespace state
