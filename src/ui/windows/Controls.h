#pragma once

#include <QLabel>
#include <QString>
#include <optional>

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

// A picture box at its place: a one-pixel border round a picture that fills it.
QLabel* makePictureBox(QWidget* parent, const QString& name, const QRect& place);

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
// The colour a window's drawing area, a frame or a panel fills its background with.
void setBackgroundColour(QWidget* widget, const QColor& colour);

// How a text box that its window keeps disabled looks: as the desktop the game was made for
// drew one, grey text on the box's own white, so that what it shows can still be read.
void setDisabledLook(QLineEdit* box);

// How a label takes its size.
enum class LabelFit {
    Box,           // it keeps the box it is given
    ToText,        // sized to its text, growing rightwards from its Left
    ToTextCentred, // sized to its text, its text centred in the box it is given
};

// A place in twips. A label sized to its text only needs a width and height where its text
// is centred: the box it is centred in.
struct TwipsBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A label of the game's: transparent, plain text, at its place in twips. One sized to its
// text fits itself to every caption it is given. Our faces are narrower than the ones the
// game was laid out with, so a centred one keeps the centre of its box, where its text would
// otherwise drift towards the left; any other keeps its Left and Top.
class Label final : public QLabel {
public:
    Label(QWidget* parent, const QString& caption, const TwipsBox& box, LabelFit fit);

    // Shows a caption and fits the label to it.
    void setCaption(const QString& caption);
    // Fits the label to a text width the caller measured itself (a label whose caption
    // changes many times a second), keeping its height.
    void fitToWidth(int width);

    LabelFit fit() const { return fit_; }

private:
    void place(int width, int height);
    TwipsBox box_;
    LabelFit fit_;
};

// The one way the windows make their labels.
Label* makeLabel(QWidget* parent, const QString& name, const QString& caption, const TwipsBox& box,
                 const QFont& font, LabelFit fit, std::optional<QColor> colour = std::nullopt);

} // namespace ui
