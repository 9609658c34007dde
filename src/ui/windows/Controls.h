#pragma once

#include <QString>

class QColor;
class QFont;
class QLineEdit;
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

// A text box's maximum length as the game's boxes always had it: what the player types or
// pastes is cut to `length` characters, while a text the program puts in shows whole (Qt's
// own maximum length would cut that too).
void limitTyping(QLineEdit* box, int length);
// The length set by limitTyping, or -1 when the box has none.
int typingLimit(const QLineEdit* box);

} // namespace ui
