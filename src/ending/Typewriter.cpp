#include "ending/Typewriter.h"

#include "ending/EndingLines.h"
#include "services/Numbers.h"

namespace ending {

namespace {
// After a line is typed it stays for 39 frames; the 40th loads the next one.
constexpr int32_t kHoldFrames = 40;
} // namespace

void YMI(Typewriter& t) {
    const int32_t k = t.LineIndex;
    t.LineIndex = services::saturatingAdd(k, 1);
    if (k >= 0 && k < kEndingLineCount)
        t.LineText = EndingLines()[static_cast<size_t>(k)];
    t.LineEnd = services::saturatingAdd(static_cast<int32_t>(t.LineText.size()), kHoldFrames);
    t.CharPos = 1;
}

QString TypeFrame(Typewriter& t) {
    if (t.CharPos < t.LineEnd) {
        const QString shown = t.LineText.left(t.CharPos);
        ++t.CharPos;
        return shown;
    }
    YMI(t);
    return QString();
}

bool EndingOver(const Typewriter& t) {
    return t.LineIndex > kEndingLineCount;
}

} // namespace ending
