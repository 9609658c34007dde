#pragma once

#include <QString>

class QColor;
class QFont;
class QObject;
class QPushButton;
class QRect;
class QTimer;
class QWidget;

namespace ui {

// A window's timer: precise, as the game's 1 ms timers need, with its interval set and not
// yet started.
QTimer* makeTimer(QObject* owner, const QString& name, int intervalMs);

// A command button at its place with its caption and font.
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& place, const QFont& font);

// The colour a label or button writes its text in.
void setTextColour(QWidget* widget, const QColor& colour);

} // namespace ui
