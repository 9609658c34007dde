/*
 * Builds timers and buttons that belong to the owner or parent passed in, and recolours a widget's
 * text.
 */
#include "ui/windows/Controls.h"

#include <QColor>
#include <QFont>
#include <QPushButton>
#include <QTimer>

namespace ui {

QTimer* makeTimer(QObject* owner, const QString& name, int intervalMs) {
    auto* timer = new QTimer(owner);
    timer->setObjectName(name);
    // Qt's default coarse timers may be off by about 5% of the interval.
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
    // Changing a copy of the present palette keeps the widget's other colours.
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, colour);
    widget->setPalette(p);
}

} // namespace ui
