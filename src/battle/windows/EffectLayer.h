#pragma once

#include "battle/ScreenEffects.h"

#include <QImage>
#include <QWidget>

namespace battle {

// The battle window's effect layer: a transparent sheet over the field, below the panel.
// Each element is drawn into the sheet's image and the region it touched is repainted at
// once, so a picture builds up on screen while the routine keeps the thread; clear wipes the
// sheet and the field shows as before. Clicks pass through to what lies beneath.
class EffectLayer final : public QWidget, public Drawing {
    Q_OBJECT
public:
    explicit EffectLayer(QWidget* parent = nullptr);

    void fillColour(Colour colour) override;
    void clear() override;
    void circle(float x, float y, float radius, Colour colour) override;
    void line(float x0, float y0, float x1, float y1, Colour colour) override;
    void box(float x0, float y0, float x1, float y1, Colour colour) override;

    bool blank() const { return blank_; }
    Colour fill() const { return fill_; } // kept, though nothing is filled with it
    const QImage& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ensureImage();
    void beginPicture();
    void reveal(const QRect& touched);

    QImage image_;
    Colour fill_{};
    bool blank_ = true;
};

} // namespace battle
