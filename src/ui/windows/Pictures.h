#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace ui {

// The game's pictures live as SVG files in the :/pictures resource folder. Each window asks for
// a picture at the size it shows it; the picture is rendered once, stretched to exactly that
// size, and cached, so nothing re-renders SVG while painting.

// Renders :/pictures/<name>.svg stretched to `size` (aspect ratio ignored). Returns a null pixmap
// for an unknown name, an invalid SVG or an empty size.
QPixmap picture(const QString& name, QSize size);

// Starts rendering a picture on a worker thread, so that a window can build its other
// controls meanwhile; the next picture() call for the same name and size takes the result.
void prefetchPicture(const QString& name, QSize size);

// The picture's design size (its width/height attributes), or an invalid size if unknown.
QSize pictureDesignSize(const QString& name);

// The hero's crest, rendered at whatever size the window system asks for.
QIcon windowIcon();

QString faceName(int slot); // "face-00" .. "face-13"
QString soldierName(int i); // "soldier-0" .. "soldier-5"
QString bannerName(int i);  // "banner-0", "banner-1"

} // namespace ui
