#pragma once

#include <QPixmap>
#include <QPointF>
#include <QString>
#include <QWidget>

// When and where a pointer event happened.
struct PointerStamp
{
    quint64 timestamp = 0;
    QPointF globalPos;

    bool operator==(const PointerStamp &other) const
    {
        return timestamp == other.timestamp && globalPos == other.globalPos;
    }
};

// One picture of a skinned screen: an image shown unscaled at a fixed
// rectangle, named Image<number>. It takes pointer movement over its whole
// rectangle (transparent pixels included) and never passes it on to the
// screen, so only the bare surface resets the hover pairs.
//
// The image is decoded the first time it is needed (painted or asked for),
// not when the screen is built: most pictures sit on hidden screens or are
// hidden twins, and decoding them all at start-up would double its cost.
// The screen manager has a worker decode it ahead (PictureDecoder) when a
// screen is about to be shown or prepared.
class Picture : public QWidget
{
    Q_OBJECT

public:
    Picture(int number, const QRect &rect, const QString &resource, QWidget *parent);

    int number() const { return m_number; }
    const QString &resource() const { return m_resource; }
    // The image as drawn; decoded on the first call.
    QPixmap pixmap() const;

    // The last pointer movement over the picture, and the press of the last
    // click on it.
    PointerStamp lastMove() const { return m_lastMove; }
    PointerStamp lastPress() const { return m_lastPress; }
    // Forgets every pointer event, as a new picture knows none.
    void forgetPointer();

signals:
    void pointerMoved(Picture *picture);
    // A press and release of the left button, both inside the rectangle.
    void clicked(Picture *picture);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int m_number;
    bool m_pressed = false;
    PointerStamp m_lastMove;
    PointerStamp m_lastPress;
    QString m_resource;
    mutable QPixmap m_pixmap;
    mutable bool m_decoded = false;
};
