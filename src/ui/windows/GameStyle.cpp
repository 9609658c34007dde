/*
 * Wraps Fusion in a proxy style that paints a dotted mark on focused controls. The draw overrides
 * let the base style paint first and then lay the mark over it through one shared helper; a plain
 * focus rectangle is replaced outright. Scroll areas also get an event filter on polish, which
 * asks for a repaint whenever their focus changes.
 */
#include "ui/windows/GameStyle.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace ui {

namespace {

class GameStyle final : public QProxyStyle {
public:
    // The proxy owns the Fusion instance and deletes it with itself.
    GameStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameFocusRect) {
            drawFocusRect(painter, option->rect, option->palette);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // A multi-line text box: the mark goes on its frame, the rest of it being its text.
        if (element == PE_Frame && option->state & State_HasFocus &&
            qobject_cast<const QAbstractScrollArea*>(widget))
            drawFocusRect(painter, option->rect, option->palette);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_PushButton && option->state & State_HasFocus) {
            if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
                // The option is const, so the flag is set on a copy; it makes Fusion show the
                // focus as if the player had reached the control with the keyboard.
                QStyleOptionButton shown = *button;
                shown.state |= State_KeyboardFocusChange;
                QProxyStyle::drawControl(element, &shown, painter, widget);
                // Inside the button's bevel, round its caption.
                const QRect focus = subElementRect(SE_PushButtonFocusRect, &shown, widget);
                drawFocusRect(painter, focus.adjusted(2, 2, -2, -2), shown.palette);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        if (control == CC_ComboBox && option->state & State_HasFocus) {
            if (const auto* list = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
                QStyleOptionComboBox shown = *list;
                shown.state |= State_KeyboardFocusChange;
                QProxyStyle::drawComplexControl(control, &shown, painter, widget);
                const QRect field = subControlRect(control, &shown, SC_ComboBoxEditField, widget);
                drawFocusRect(painter, field.adjusted(0, 1, 0, -1), shown.palette);
                return;
            }
        }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        // A scroll bar: the mark goes round its thumb.
        if (control == CC_ScrollBar && option->state & State_HasFocus) {
            const QRect thumb = subControlRect(control, option, SC_ScrollBarSlider, widget);
            // A thumb 3 pixels wide shrinks to -1 in the call below, and drawFocusRect then draws
            // nothing.
            if (!thumb.isEmpty())
                drawFocusRect(painter, thumb.adjusted(2, 2, -2, -2), option->palette);
        }
    }

    // A text box's frame shows its focus, so it is drawn again as the focus comes and goes.
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;
    void polish(QWidget* widget) override {
        QProxyStyle::polish(widget);
        if (qobject_cast<QAbstractScrollArea*>(widget))
            widget->installEventFilter(this);
    }
    void unpolish(QWidget* widget) override {
        if (qobject_cast<QAbstractScrollArea*>(widget))
            widget->removeEventFilter(this);
        QProxyStyle::unpolish(widget);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The cast relies on polish having put this filter on a widget. The repaint is only
        // queued, so it runs after the widget has taken in the focus change.
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            static_cast<QWidget*>(watched)->update();
        return QProxyStyle::eventFilter(watched, event);
    }

private:
    // One pixel on, one off, in the text's colour.
    static void drawFocusRect(QPainter* painter, const QRect& rect, const QPalette& palette) {
        // Under 2 pixels, the rectangle reduced for drawing would have no width or height left.
        if (rect.width() < 2 || rect.height() < 2)
            return;
        painter->save();
        QPen dots(palette.color(QPalette::ButtonText), 1);
        // A cosmetic pen keeps its width and dashes in device pixels even when the painter is
        // scaled.
        dots.setCosmetic(true);
        dots.setDashPattern({1.0, 1.0});
        painter->setPen(dots);
        painter->setBrush(Qt::NoBrush);
        painter->setRenderHint(QPainter::Antialiasing, false);
        // A one-pixel outline covers one pixel more than the size passed: a 20 by 10 area is drawn
        // as 19 by 9 and stays inside its bounds.
        painter->drawRect(rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};

} // namespace

// The application takes ownership of the style, so nothing here deletes it.
void installGameStyle() {
    QApplication::setStyle(new GameStyle);
}

} // namespace ui
