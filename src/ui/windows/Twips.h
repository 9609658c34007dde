#pragma once

#include <QRect>
#include <QSize>
#include <cmath>

namespace ui {

// The game lays its windows out in twips; at 96 dpi a logical pixel is 15 of them.
// Qt's high-DPI scaling takes it from logical pixels on.
inline constexpr int kTwipsPerPixel = 15;

inline int twips(double t) {
    return static_cast<int>(std::lround(t / kTwipsPerPixel));
}
inline double toTwips(int px) {
    return static_cast<double>(px) * kTwipsPerPixel;
}
inline QSize twipsSize(double w, double h) {
    return {twips(w), twips(h)};
}
inline QRect twipsRect(double left, double top, double w, double h) {
    return {twips(left), twips(top), twips(w), twips(h)};
}

} // namespace ui
