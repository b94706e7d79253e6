#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;

// Decodes the program's pictures on worker threads ahead of their first draw,
// so that the decoding runs beside what the GUI thread does meanwhile (the
// start-up's file loads, the window manager putting the window up, a player's
// click) instead of holding it up.
//
// Two workers: one for the screen about to be shown, at the usual priority,
// and one for screens made ready in idle time, which runs only when the
// processors have nothing else to do, so that it never delays the display
// server or anything else that draws the frame a player waits for. The GUI
// thread waits for the first worker's file in progress, never for the
// background worker's: it decodes that file itself.
//
// Pictures that show the same file share one decoded copy (QPixmapCache), as
// QPixmap's own file loading would share it.
namespace PictureDecoder {

// Queues the files, in order, for the worker of the screen about to be
// shown; files decoded or being decoded are left as they are, and files the
// background worker has not started are taken over.
void decodeAhead(const QStringList &files);
// Queues the files, in order, for the background worker; files decoded or
// queued already are left as they are. Then `ready` runs on the GUI thread in
// a later pass of its event loop once every file has been decoded, unless
// `context` is gone by then. (A file the GUI thread took meanwhile, and the
// cache has let go of since, is decoded again where it is next needed.)
void decodeWhenIdle(const QStringList &files, QObject *context, std::function<void()> ready);

// Whether pixmap(file) would return at once, without decoding or waiting.
bool isReady(const QString &file);

// The picture, decoded. A file the first worker is decoding is waited for;
// any other not decoded yet (or never queued) is decoded here and now.
QPixmap pixmap(const QString &file);

} // namespace PictureDecoder
