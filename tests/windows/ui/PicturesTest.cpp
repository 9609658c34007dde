/*
 * Checks that the game's pictures exist as SVG resources and render at the sizes the windows use,
 * and that repeated requests share one cached pixmap. A table built by allPictures feeds the main
 * test, which inspects the rendered pixels through two small helpers. The other tests cover
 * unknown names, name formatting, the window icon and prefetching.
 */
#include "ui/windows/Pictures.h"

#include <QFile>
#include <QImage>
#include <QSvgRenderer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// designSize is the size the picture reports for itself, and shownSizes are those it is rendered
// at. They need not have the same proportions: the title is 585x453 but is shown at 425x241.
struct PictureCase {
    QString name;
    QSize designSize;
    std::vector<QSize> shownSizes;
    bool flatAllowed; // soldiers are small silhouettes on a transparent ground
};

// Gives 5 single pictures, 14 faces and 6 soldiers, 25 in all.
std::vector<PictureCase> allPictures() {
    std::vector<PictureCase> cases = {
        {"title", {585, 453}, {{425, 241}}, false},
        {ui::bannerName(0), {140, 142}, {{249, 97}}, false},
        {ui::bannerName(1), {140, 140}, {{249, 97}}, false},
        {"ending", {202, 272}, {{145, 177}}, false},
        {"icon", {32, 32}, {{32, 32}}, false},
    };
    for (int slot = 0; slot < 14; ++slot)
        cases.push_back({ui::faceName(slot), {113, 129}, {{113, 129}, {97, 97}}, false});
    for (int i = 0; i < 6; ++i)
        cases.push_back({ui::soldierName(i), {32, 32}, {{17, 17}, {32, 32}}, true});
    return cases;
}

// Turns a size into text such as "97x97", so a failed comparison prints readable values.
std::string text(QSize size) {
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString();
}

// Any alpha above 0 counts, so one faintly visible pixel is enough; false means the picture came
// out blank.
bool anyOpaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

// Compares with the top left pixel, so the image must not be empty. The caller makes sure of that
// by asserting a non-null pixmap first.
bool oneFlatColour(const QImage& image) {
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first)
                return false;
    return true;
}

} // namespace

TEST(PicturesTest, EveryPictureLoadsAndRendersAtItsShownSizes) {
    const auto cases = allPictures();
    // A picture added to or dropped from the table must be matched here, which keeps the list from
    // shrinking unnoticed.
    ASSERT_EQ(cases.size(), 25u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QString path = QStringLiteral(":/pictures/%1.svg").arg(c.name);
        ASSERT_TRUE(QFile::exists(path));
        EXPECT_TRUE(QSvgRenderer(path).isValid());
        EXPECT_EQ(text(ui::pictureDesignSize(c.name)), text(c.designSize));

        for (const QSize& size : c.shownSizes) {
            SCOPED_TRACE(text(size));
            const QPixmap pixmap = ui::picture(c.name, size);
            ASSERT_FALSE(pixmap.isNull());
            // On a scaled display the pixmap may hold more pixels than asked for, so the size is
            // compared in device-independent units.
            EXPECT_EQ(text(pixmap.deviceIndependentSize().toSize()), text(size));
            const QImage image = pixmap.toImage();
            EXPECT_TRUE(anyOpaque(image));
            if (!c.flatAllowed) {
                EXPECT_FALSE(oneFlatColour(image));
            }
        }
    }
}

TEST(PicturesTest, UnknownNameGivesNullPixmapAndNoDesignSize) {
    EXPECT_TRUE(ui::picture(QStringLiteral("no-such-picture"), QSize(32, 32)).isNull());
    EXPECT_FALSE(ui::pictureDesignSize(QStringLiteral("no-such-picture")).isValid());
}

TEST(PicturesTest, SecondCallReturnsTheCachedPixmap) {
    const QPixmap first = ui::picture(ui::faceName(3), QSize(97, 97));
    const QPixmap second = ui::picture(ui::faceName(3), QSize(97, 97));
    ASSERT_FALSE(first.isNull());
    // Copies of a QPixmap share a cacheKey as long as they share data, so equal keys mean that the
    // picture was not rendered twice. Another size must give another pixmap.
    EXPECT_EQ(first.cacheKey(), second.cacheKey());
    EXPECT_NE(ui::picture(ui::faceName(3), QSize(113, 129)).cacheKey(), first.cacheKey());
}

TEST(PicturesTest, ArrayNamesAreZeroPadded) {
    EXPECT_EQ(ui::faceName(0), QStringLiteral("face-00"));
    EXPECT_EQ(ui::faceName(13), QStringLiteral("face-13"));
    EXPECT_EQ(ui::soldierName(5), QStringLiteral("soldier-5"));
    EXPECT_EQ(ui::bannerName(1), QStringLiteral("banner-1"));
}

TEST(PicturesTest, WindowIconHasSmallAndLargeSizes) {
    const QIcon icon = ui::windowIcon();
    ASSERT_FALSE(icon.isNull());
    const auto sizes = icon.availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_TRUE(sizes.contains(QSize(64, 64)));
}

TEST(PicturesTest, APrefetchedPictureComesBackLikeAnyOther) {
    // No other test here asks for 51x61, so the picture cannot come from an earlier request in
    // this file.
    ui::prefetchPicture(ui::faceName(5), QSize(51, 61));
    // Prefetching an unknown name must pass quietly, and the later request for it still gives a
    // null pixmap.
    ui::prefetchPicture(QStringLiteral("no-such-picture"), QSize(10, 10));
    const QPixmap face = ui::picture(ui::faceName(5), QSize(51, 61));
    ASSERT_FALSE(face.isNull());
    EXPECT_EQ(face.deviceIndependentSize().toSize(), QSize(51, 61));
    EXPECT_TRUE(anyOpaque(face.toImage()));
    EXPECT_EQ(ui::picture(ui::faceName(5), QSize(51, 61)).cacheKey(), face.cacheKey());
    EXPECT_TRUE(ui::picture(QStringLiteral("no-such-picture"), QSize(10, 10)).isNull());
}
