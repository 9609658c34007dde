#include "battle/windows/EffectLayer.h"

#include "ui/windows/Twips.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace battle {

namespace {

// Twips to a pixel of the sheet; far-off places stay far off without leaving int's range.
int pixel(float t) {
    const double px = std::clamp(static_cast<double>(t) / ui::kTwipsPerPixel, -1.0e6, 1.0e6);
    return static_cast<int>(std::lround(px));
}

QColor toQColor(Colour c) {
    return QColor(std::clamp(c.red, 0, 255), std::clamp(c.green, 0, 255),
                  std::clamp(c.blue, 0, 255));
}

QPen onePixelPen(Colour c) {
    QPen pen(toQColor(c));
    pen.setWidth(1);
    pen.setCosmetic(true);
    return pen;
}

} // namespace

EffectLayer::EffectLayer(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void EffectLayer::ensureImage() {
    const qreal ratio = devicePixelRatioF();
    const QSize wanted = size() * ratio;
    if (image_.size() != wanted) {
        image_ = QImage(wanted, QImage::Format_ARGB32_Premultiplied);
        image_.setDevicePixelRatio(ratio);
        image_.fill(Qt::transparent);
    }
}

void EffectLayer::resizeEvent(QResizeEvent*) {
    image_ = QImage();
    blank_ = true;
}

void EffectLayer::fillColour(Colour colour) {
    fill_ = colour; // the fill style is transparent: nothing is ever filled with it
}

void EffectLayer::clear() {
    ensureImage();
    image_.fill(Qt::transparent);
    blank_ = true;
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    repaint();
}

void EffectLayer::beginPicture() {
    // What lies beneath cannot change while a picture is up (nothing else runs), so the sheet
    // takes it once and paints alone: every element's repaint is then one small copy instead
    // of the field, its soldiers and its banners painted again under it.
    if (parentWidget() != nullptr && isVisible()) {
        const QPixmap beneath = parentWidget()->grab(geometry()); // the blank sheet paints nothing
        QPainter p(&image_);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawPixmap(QRect(QPoint(0, 0), size()), beneath);
        setAttribute(Qt::WA_OpaquePaintEvent, true);
    }
    blank_ = false;
}

void EffectLayer::reveal(const QRect& touched) {
    const QRect r = touched.intersected(rect());
    if (!r.isEmpty())
        repaint(r);
}

void EffectLayer::circle(float x, float y, float radius, Colour colour) {
    ensureImage();
    if (blank_)
        beginPicture();
    const int cx = pixel(x);
    const int cy = pixel(y);
    const int r = std::max(0, pixel(radius));
    {
        QPainter p(&image_);
        p.setPen(onePixelPen(colour));
        if (r == 0)
            p.drawPoint(cx, cy);
        else
            p.drawEllipse(QPoint(cx, cy), r, r);
    }
    reveal(QRect(cx - r - 1, cy - r - 1, 2 * r + 3, 2 * r + 3));
}

void EffectLayer::line(float x0, float y0, float x1, float y1, Colour colour) {
    ensureImage();
    if (blank_)
        beginPicture();
    const QPoint a(pixel(x0), pixel(y0));
    const QPoint b(pixel(x1), pixel(y1));
    {
        QPainter p(&image_);
        p.setPen(onePixelPen(colour));
        p.drawLine(a, b);
    }
    reveal(QRect(a, b).normalized().adjusted(-1, -1, 1, 1));
}

void EffectLayer::box(float x0, float y0, float x1, float y1, Colour colour) {
    ensureImage();
    if (blank_)
        beginPicture();
    const QRect r = QRect(QPoint(pixel(x0), pixel(y0)), QPoint(pixel(x1), pixel(y1))).normalized();
    {
        QPainter p(&image_);
        p.setPen(onePixelPen(colour));
        // An outline from corner to corner, both included: a box two twips wide is one column.
        if (r.width() <= 2 || r.height() <= 2)
            p.fillRect(r, toQColor(colour));
        else
            p.drawRect(QRect(r.topLeft(), QSize(r.width() - 1, r.height() - 1)));
    }
    reveal(r.adjusted(-1, -1, 1, 1));
}

void EffectLayer::paintEvent(QPaintEvent* event) {
    if (blank_ || image_.isNull())
        return;
    QPainter p(this);
    const QRect r = event->rect();
    const qreal ratio = image_.devicePixelRatio();
    p.drawImage(r, image_,
                QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
}

} // namespace battle
