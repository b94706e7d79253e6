#include "Picture.h"

#include <QMouseEvent>

Picture::Picture(int number, const QRect &rect, const QString &resource, QWidget *parent)
    : QLabel(parent), m_number(number)
{
    setObjectName(QStringLiteral("Image%1").arg(number));
    setGeometry(rect);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setScaledContents(false);
    setPixmap(QPixmap(resource));
    setMouseTracking(true);
}

void Picture::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    emit pointerMoved(this);
}

void Picture::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    m_pressed = event->button() == Qt::LeftButton;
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
