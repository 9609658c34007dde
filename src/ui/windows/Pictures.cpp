#include "ui/windows/Pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <future>
#include <system_error>
#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#endif

namespace ui {

namespace {

QString resourcePath(const QString& name) {
    return QStringLiteral(":/pictures/%1.svg").arg(name);
}

qreal deviceRatio() {
    return qApp ? qApp->devicePixelRatio() : 1.0;
}

QString cacheKey(const QString& name, QSize size, qreal dpr) {
    return QStringLiteral("%1|%2x%3|%4").arg(name).arg(size.width()).arg(size.height()).arg(dpr);
}

// Touches no GUI object, so it may run on a worker thread as well as on the main one.
QImage render(const QString& name, QSize pixels) {
    const QString path = resourcePath(name);
    if (!QFile::exists(path))
        return {};
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    return image;
}

// A worker started from the main thread is put on the main thread's own processor first and
// moved off only at the next balancing, long after start-up; sharing it, the two take turns
// and the window's fonts load half as fast. So the worker leaves that processor at once.
// Returns the processor to keep clear of, or -1.
int callerProcessor() {
#ifdef __linux__
    return sched_getcpu();
#else
    return -1;
#endif
}

void keepOffProcessor(int processor) {
#ifdef __linux__
    if (processor < 0 || processor >= CPU_SETSIZE)
        return;
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (pthread_getaffinity_np(pthread_self(), sizeof allowed, &allowed) != 0)
        return;
    CPU_CLR(processor, &allowed);
    if (CPU_COUNT(&allowed) > 0) // with one processor only, share it
        pthread_setaffinity_np(pthread_self(), sizeof allowed, &allowed);
#else
    (void)processor;
#endif
}

QImage renderAway(int processor, const QString& name, QSize pixels) {
    keepOffProcessor(processor);
    return render(name, pixels);
}

QHash<QString, QPixmap>& cache() {
    static QHash<QString, QPixmap> c;
    return c;
}

QHash<QString, std::shared_future<QImage>>& pending() {
    static QHash<QString, std::shared_future<QImage>> p;
    return p;
}

// Renders the crest when the window system first asks for a size, not at start-up.
class CrestIconEngine final : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        painter->drawPixmap(rect, picture(QStringLiteral("icon"), rect.size()));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        return picture(QStringLiteral("icon"), size);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
    }
    QIconEngine* clone() const override { return new CrestIconEngine; }
};

} // namespace

void prefetchPicture(const QString& name, QSize size) {
    if (name.isEmpty() || size.isEmpty())
        return;
    const qreal dpr = deviceRatio();
    const QString key = cacheKey(name, size, dpr);
    if (cache().contains(key) || pending().contains(key))
        return;
    try {
        pending().insert(
            key, std::async(std::launch::async, renderAway, callerProcessor(), name, size * dpr)
                     .share());
    } catch (const std::system_error&) {
        // No thread to be had: picture() renders it in place when it is asked for.
    }
}

QPixmap picture(const QString& name, QSize size) {
    if (name.isEmpty() || size.isEmpty())
        return {};

    const qreal dpr = deviceRatio();
    const QString key = cacheKey(name, size, dpr);
    if (auto it = cache().constFind(key); it != cache().constEnd())
        return it.value();

    QImage image;
    if (auto it = pending().find(key); it != pending().end()) {
        image = it.value().get();
        pending().erase(it);
    } else {
        image = render(name, size * dpr);
    }
    if (image.isNull())
        return {};
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(dpr);
    cache().insert(key, pixmap);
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
    return QIcon(new CrestIconEngine);
}

QString faceName(int slot) {
    return QStringLiteral("face-%1").arg(slot, 2, 10, QLatin1Char('0'));
}

QString soldierName(int i) {
    return QStringLiteral("soldier-%1").arg(i);
}

QString bannerName(int i) {
    return QStringLiteral("banner-%1").arg(i);
}

} // namespace ui
