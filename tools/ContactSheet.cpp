// Draws every game picture at the size the windows show it, with its name underneath, into one
// PNG for checking the artwork by eye. The 32x32 soldiers are also shown enlarged four times.
//
// Usage: verdal_contact_sheet OUT.png

#include "ui/windows/Pictures.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QVector>

#include <cstdio>

namespace {

// name selects the picture, size is what it is drawn at, and label is the text below it.
struct Entry {
    QString name;
    QSize size;
    QString label;
};

// Lists the sheet from top to bottom, each inner vector being one row drawn from left to right.
QVector<QVector<Entry>> rows() {
    QVector<QVector<Entry>> result;
    result.append({{"title", {425, 241}, "title"},
                   {"ending", {145, 177}, "ending"},
                   {"banner-0", {249, 97}, "banner-0"},
                   {"banner-1", {257, 97}, "banner-1"}});
    for (int half = 0; half < 2; ++half) {
        QVector<Entry> row;
        // Splits the 14 faces into two rows: half 0 gives slots 0 to 6 and half 1 gives 7 to 13.
        for (int slot = half * 7; slot < half * 7 + 7; ++slot)
            row.append({ui::faceName(slot), {113, 129}, ui::faceName(slot)});
        result.append(row);
    }
    for (int half = 0; half < 2; ++half) {
        QVector<Entry> row;
        for (int slot = half * 7; slot < half * 7 + 7; ++slot)
            row.append({ui::faceName(slot), {97, 97}, ui::faceName(slot) + " 97"});
        result.append(row);
    }
    QVector<Entry> small, big;
    // Each soldier adds two entries to the small row and one to the big row, so the small row ends
    // up with 12 soldiers followed by three icons.
    for (int i = 0; i < 6; ++i) {
        small.append({ui::soldierName(i), {17, 17}, QString::number(i)});
        small.append({ui::soldierName(i), {32, 32}, ui::soldierName(i)});
        big.append({ui::soldierName(i), {128, 128}, ui::soldierName(i) + " x4"});
    }
    for (int side : {16, 32, 64})
        small.append({"icon", {side, side}, QStringLiteral("icon %1").arg(side)});
    result.append(small);
    result.append(big);
    return result;
}

} // namespace

// Returns 2 for wrong usage, 1 if a picture failed to load or the file could not be written, and 0
// otherwise.
int main(int argc, char** argv) {
    // Must exist before fonts are measured or pixmaps made. It also takes Qt's own options out of
    // argc, so the count is checked after it.
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
        return 2;
    }

    const int gap = 12;
    QFont font;
    font.setPixelSize(11);
    const QFontMetrics metrics(font);
    const int labelHeight = metrics.height() + 4;

    const auto sheetRows = rows();
    // This first pass only measures, because the image needs its size before anything can be
    // drawn. The widest row sets the width, and the heights add up.
    int width = 0, height = gap;
    for (const auto& row : sheetRows) {
        int w = gap, h = 0;
        for (const auto& e : row) {
            // A cell is as wide as the picture or its label, whichever is wider. Seven 113-pixel
            // faces with narrower labels need 12 + 7 * (113 + 12) = 887 pixels.
            w += qMax(e.size.width(), metrics.horizontalAdvance(e.label)) + gap;
            h = qMax(h, e.size.height());
        }
        width = qMax(width, w);
        height += h + labelHeight + gap;
    }

    QImage sheet(width, height, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0xc8, 0xc8, 0xc8));
    QPainter painter(&sheet);
    painter.setFont(font);
    int failures = 0;
    int y = gap;
    for (const auto& row : sheetRows) {
        int x = gap, h = 0;
        for (const auto& e : row) {
            // Has to be the same formula as in the measuring pass, or cells would run past the
            // edge of the sheet.
            const int cell = qMax(e.size.width(), metrics.horizontalAdvance(e.label));
            const QPixmap pixmap = ui::picture(e.name, e.size);
            if (pixmap.isNull()) {
                ++failures;
                // The red block takes the picture's full size, so the rest of the sheet keeps its
                // layout and is still saved.
                painter.fillRect(QRect(QPoint(x, y), e.size), Qt::red);
            } else {
                painter.drawPixmap(x, y, pixmap);
            }
            painter.setPen(Qt::black);
            // Labels hang under their own picture, so in a row of mixed heights they do not line
            // up.
            painter.drawText(QRect(x, y + e.size.height() + 2, cell, labelHeight),
                             Qt::AlignLeft | Qt::AlignTop, e.label);
            x += cell + gap;
            h = qMax(h, e.size.height());
        }
        y += h + labelHeight + gap;
    }
    // Painting has to be finished before the image is saved.
    painter.end();

    if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    if (failures > 0)
        std::fprintf(stderr, "%d picture(s) failed to load (drawn red)\n", failures);
    return failures > 0 ? 1 : 0;
}
