#include "ui/windows/Fonts.h"

#include <QGuiApplication>
#include <cmath>

namespace ui {

void installFontSubstitutions() {
    QFont::insertSubstitution(kGothic, kGothicStandIn);
    QFont::insertSubstitution(QStringLiteral("MS PGothic"), kGothicStandIn);
    QFont::insertSubstitution(kMincho, kMinchoStandIn);
    QFont::insertSubstitution(QStringLiteral("MS PMincho"), kMinchoStandIn);
    // Menus and message boxes use the proportional Gothic too.
    QFont base(QFont::substitute(kGothic));
    base.setPixelSize(12);
    QGuiApplication::setFont(base);
}

QFont gameFont(const QString& face, double points, FontStyle style) {
    // Asking for the stand-in by its own name, rather than letting Qt fail to find the
    // Windows face first, spares a fallback search through every installed font.
    QFont f(QFont::substitute(face));
    f.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    f.setBold(style.bold);
    f.setItalic(style.italic);
    f.setUnderline(style.underline);
    f.setStyleHint(face == kMincho ? QFont::Serif : QFont::SansSerif);
    return f;
}

} // namespace ui
