/*
 * Grabs the mouse only if it is free, and releases only its own grab.
 */
#include "PointerHold.h"

PointerHold::PointerHold()
{
    if (!QWidget::mouseGrabber()) {
        m_holder.grabMouse();
        m_held = true;
    }
}

PointerHold::~PointerHold()
{
    if (m_held)
        m_holder.releaseMouse();
}
