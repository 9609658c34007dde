#include "ending/Form8.h"

namespace ending {

Form8::Form8() {
    setWindowTitle(QStringLiteral("Ｅｎｄｉｎｇ"));
    setControlBox(false);
    setClientSizeTwips(6555, 5940);
    setClientColor(QColor(0, 0, 255));
}

} // namespace ending
