#include "ui/windows/Controls.h"

#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QValidator>
#include <algorithm>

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

} // namespace

QTimer* makeTimer(QObject* owner, const QString& name, int intervalMs) {
    auto* timer = new QTimer(owner);
    timer->setObjectName(name);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(intervalMs);
    return timer;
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

} // namespace ui
