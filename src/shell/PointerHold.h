#pragma once

#include <QWidget>

// Shows and hides widgets under the pointer without asking the display where
// the pointer is.
//
// Showing or hiding a widget has Qt ask the display where the pointer is, to
// send enter and leave events to the widgets under it: on X11 a round trip to
// the server for each widget, taken while the server may still be busy with
// the click or movement that led to it. Qt leaves those events out while some
// widget holds the mouse, and a widget that never had a window of its own
// holds it without telling the display. The pointer's next movement brings the
// enter and leave events; a screen lights the button under the pointer itself.
//
// Qt's documentation asks for a visible widget to grab the mouse; the unseen
// holder touches only Qt's own record of who holds it, which is all that is
// wanted here, and the display never hears of it.
//
// Held for the lifetime of the object; a grab someone else holds is left alone.
class PointerHold
{
public:
    PointerHold();
    ~PointerHold();
    PointerHold(const PointerHold &) = delete;
    PointerHold &operator=(const PointerHold &) = delete;

private:
    QWidget m_holder;
    bool m_held = false;
};
