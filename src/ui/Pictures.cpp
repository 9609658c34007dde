/*
 * Renders SVG pictures from the program's resources into pixmaps and builds the picture names used
 * to ask for them. A request goes through the cache first, then the resource and its renderer; an
 * unknown or invalid picture gives a null pixmap, which is not cached.
 */
#include "ui/Pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace ui {

namespace {

QString resourcePath(const QString& name) {
    return QStringLiteral(":/pictures/%1.svg").arg(name);
}

qreal deviceRatio() {
    return qApp ? qApp->devicePixelRatio() : 1.0;
}

} // namespace

QPixmap picture(const QString& name, QSize size) {
    if (name.isEmpty() || size.isEmpty())
        return {};

    const qreal dpr = deviceRatio();
    // The pixel ratio is part of the key, so a changed ratio renders the picture anew instead of
    // reusing one of the wrong sharpness.
    const QString key =
        QStringLiteral("%1|%2x%3|%4").arg(name).arg(size.width()).arg(size.height()).arg(dpr);
    static QHash<QString, QPixmap> cache;
    if (auto it = cache.constFind(key); it != cache.constEnd())
        return it.value();

    const QString path = resourcePath(name);
    if (!QFile::exists(path))
        return {};
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    // The picture is stretched to fill the requested size, whatever its own proportions.
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);

    // Real pixels: a size of 32x32 at ratio 2 makes a 64x64 pixmap.
    QPixmap pixmap(size * dpr);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixmap.size())));
    }
    // Set only after painting: the painter would otherwise scale by the ratio a second time and
    // draw past the edges.
    pixmap.setDevicePixelRatio(dpr);
    cache.insert(key, pixmap);
    return pixmap;
}

QSize pictureDesignSize(const QString& name) {
    const QString path = resourcePath(name);
    if (name.isEmpty() || !QFile::exists(path))
        return {};
    QSvgRenderer renderer(path);
    return renderer.isValid() ? renderer.defaultSize() : QSize();
}

QIcon windowIcon() {
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64})
        icon.addPixmap(picture(QStringLiteral("icon"), QSize(side, side)));
    return icon;
}

QString faceName(int slot) {
    // Padded to two digits: slot 3 gives "face-03".
    return QStringLiteral("face-%1").arg(slot, 2, 10, QLatin1Char('0'));
}

QString soldierName(int i) {
    return QStringLiteral("soldier-%1").arg(i);
}

QString bannerName(int i) {
    return QStringLiteral("banner-%1").arg(i);
}

} // namespace ui
