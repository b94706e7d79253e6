#include "DisplayRequests.h"

#include <QGuiApplication>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

void sendDisplayRequests()
{
#if QT_CONFIG(xcb)
    // Other platforms may answer for X11 too (the offscreen one does, with
    // no connection); only the X11 one's requests are queued.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    // Only a flush: no answer is waited for.
    if (connection)
        xcb_flush(connection);
#endif
}
