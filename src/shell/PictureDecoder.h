#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;

// Decodes the program's pictures on a worker thread ahead of their first draw,
// so that the decoding runs beside what the GUI thread does meanwhile (the
// start-up's file loads, the window manager putting the window up, a player's
// click) instead of holding it up.
//
// Pictures that show the same file share one decoded copy (QPixmapCache), as
// QPixmap's own file loading would share it.
namespace PictureDecoder {

// Queues the files, in order, for the worker; files decoded or queued already
// are left as they are.
void decodeAhead(const QStringList &files);
// The same; then `ready` runs on the GUI thread in a later pass of its event
// loop once every file has been decoded, unless `context` is gone by then.
void decodeAhead(const QStringList &files, QObject *context, std::function<void()> ready);

// Whether pixmap(file) would return at once, without decoding or waiting.
bool isReady(const QString &file);

// The picture, decoded. A file the worker is decoding is waited for; one it
// has not started (or that was never queued) is decoded here and now.
QPixmap pixmap(const QString &file);

} // namespace PictureDecoder
