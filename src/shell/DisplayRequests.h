#pragma once

// Hands what the window system has queued for the display server to it now.
//
// On X11 Qt collects its requests and sends them when the event loop is next
// idle or a frame goes out. A request another program acts on, as the window
// manager does on a window's new shape, reaches it sooner when sent at once.
// Elsewhere there is nothing queued, and this does nothing.
void sendDisplayRequests();
