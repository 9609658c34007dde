#include "ui/windows/Controls.h"

#include "ui/windows/Twips.h"

#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QValidator>
#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Tells the player's edits from the program's by the undo history: a typed or pasted edit has
// one, while setText clears it before the box checks the new text.
class TypingLimit final : public QValidator {
public:
    TypingLimit(QLineEdit* box, int length) : QValidator(box), box_(box), length_(length) {
        before_ = box->text();
        connect(box, &QLineEdit::textChanged, this,
                [this](const QString& text) { before_ = text; });
    }
    int length() const { return length_; }

    State validate(QString& input, int& pos) const override {
        if (input.size() <= length_ || input.size() <= before_.size() || !box_->isUndoAvailable())
            return Acceptable;
        // Only what was just put in before the cursor is cut, never what stood there before,
        // even where the program had filled the box past its length.
        const qsizetype over = input.size() - std::max<qsizetype>(length_, before_.size());
        const qsizetype cut = std::min<qsizetype>(over, pos);
        input.remove(pos - cut, cut);
        pos -= static_cast<int>(cut);
        return Acceptable;
    }

private:
    QLineEdit* box_;
    int length_;
    QString before_;
};

// The grey the desktop the game was made for wrote disabled text in: on white it reads at
// better than 5 : 1.
const QColor kDisabledText(109, 109, 109);
} // namespace

QTimer* makeTimer(QObject* owner, const QString& name, int intervalMs) {
    auto* timer = new QTimer(owner);
    timer->setObjectName(name);
    // Qt's default coarse timers may be off by about 5% of the interval.
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(intervalMs);
    return timer;
}

QLabel* makePictureBox(QWidget* parent, const QString& name, const QRect& place) {
    auto* box = new QLabel(parent);
    box->setObjectName(name);
    box->setGeometry(place);
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    box->setLineWidth(1);
    box->setScaledContents(true);
    return box;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& place, const QFont& font) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    button->setFont(font);
    return button;
}

void setTextColour(QWidget* widget, const QColor& colour) {
    // Changing a copy of the present palette keeps the widget's other colours.
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, colour);
    widget->setPalette(p);
}

void limitTyping(QLineEdit* box, int length) {
    box->setValidator(new TypingLimit(box, length));
}

int typingLimit(const QLineEdit* box) {
    const auto* limit = dynamic_cast<const TypingLimit*>(box->validator());
    return limit ? limit->length() : -1;
}

void setBackgroundColour(QWidget* widget, const QColor& colour) {
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, colour);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

void setDisabledLook(QLineEdit* box) {
    QPalette p = box->palette();
    p.setColor(QPalette::Disabled, QPalette::Base, p.color(QPalette::Active, QPalette::Base));
    p.setColor(QPalette::Disabled, QPalette::Text, kDisabledText);
    box->setPalette(p);
}

Label::Label(QWidget* parent, const QString& caption, const TwipsBox& box, LabelFit fit)
    : QLabel(parent), box_(box), fit_(fit) {
    setTextFormat(Qt::PlainText); // every blank of a caption shows as it is
    setFocusPolicy(Qt::NoFocus);
    if (fit_ == LabelFit::ToTextCentred)
        setAlignment(Qt::AlignCenter);
    if (fit_ == LabelFit::Box)
        setGeometry(twipsRect(box_.left, box_.top, box_.width, box_.height));
    else
        move(twips(box_.left), twips(box_.top));
    setText(caption);
}

void Label::setCaption(const QString& caption) {
    setText(caption);
    if (fit_ == LabelFit::Box)
        return;
    const QSize fitted = sizeHint();
    place(fitted.width(), fitted.height());
}

void Label::fitToWidth(int width) {
    if (fit_ != LabelFit::Box)
        place(width, height());
}

void Label::place(int width, int height) {
    int left = twips(box_.left);
    if (fit_ == LabelFit::ToTextCentred) {
        const double centre = (box_.left + box_.width / 2.0) / kTwipsPerPixel;
        left = static_cast<int>(std::lround(centre - width / 2.0));
    }
    const QRect fitted(left, twips(box_.top), width, height);
    if (geometry() != fitted)
        setGeometry(fitted);
}

Label* makeLabel(QWidget* parent, const QString& name, const QString& caption, const TwipsBox& box,
                 const QFont& font, LabelFit fit, std::optional<QColor> colour) {
    auto* label = new Label(parent, QString(), box, fit);
    label->setObjectName(name);
    label->setFont(font);
    if (colour)
        setTextColour(label, *colour);
    label->setCaption(caption); // fitted in its own font
    return label;
}

} // namespace ui
