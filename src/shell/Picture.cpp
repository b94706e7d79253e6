/*
 * Draws one image and turns mouse events into the pointerMoved and clicked signals. Painting
 * fetches the pixmap on demand; a left press arms m_pressed and the next release clears it. The
 * mouse handlers accept their events, which keeps Qt from passing them to the parent.
 */
#include "Picture.h"

#include "PictureDecoder.h"

#include <QMouseEvent>
#include <QPainter>

Picture::Picture(int number, const QRect &rect, const QString &resource, QWidget *parent)
    : QWidget(parent), m_number(number), m_resource(resource)
{
    setObjectName(QStringLiteral("Image%1").arg(number));
    setGeometry(rect);
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
}

QPixmap Picture::pixmap() const
{
    if (!m_decoded) {
        // Pictures that show the same file share one decoded copy.
        m_pixmap = PictureDecoder::pixmap(m_resource);
        // Set even when the pixmap is null, so a failed decode is not repeated at each paint.
        m_decoded = true;
    }
    return m_pixmap;
}

void Picture::forgetPointer()
{
    m_pressed = false;
    m_lastMove = {};
    m_lastPress = {};
}

void Picture::paintEvent(QPaintEvent *)
{
    QPainter(this).drawPixmap(0, 0, pixmap());
}

void Picture::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    m_lastMove = {event->timestamp(), event->globalPosition()};
    emit pointerMoved(this);
}

void Picture::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    // Another button's press disarms the click: left down, right down, left up emits nothing.
    m_pressed = event->button() == Qt::LeftButton;
    if (m_pressed)
        m_lastPress = {event->timestamp(), event->globalPosition()};
}

void Picture::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked(this);
}
