#pragma once

#include <QFont>
#include <QString>

namespace ui {

// The faces the windows ask for. They are not on Linux; the IPA proportional faces stand in.
inline const QString kGothic = QStringLiteral("ＭＳ Ｐゴシック");
inline const QString kMincho = QStringLiteral("ＭＳ Ｐ明朝");
inline const QString kGothicStandIn = QStringLiteral("IPAPGothic");
inline const QString kMinchoStandIn = QStringLiteral("IPAPMincho");

// Must run once, after the QApplication exists and before any window makes a font;
// otherwise Qt falls back to a fixed-width Japanese face.
void installFontSubstitutions();

struct FontStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// A window's font at its point size, as 96-dpi pixels, so text keeps its size against the
// twips layout whatever dpi the screen reports.
QFont gameFont(const QString& face, double points, FontStyle style = {});

} // namespace ui
