#pragma once

#include <QLabel>

// One picture of a skinned screen: an image shown unscaled at a fixed
// rectangle, named Image<number>. It takes pointer movement over its whole
// rectangle (transparent pixels included) and never passes it on to the
// screen, so only the bare surface resets the hover pairs.
class Picture : public QLabel
{
    Q_OBJECT

public:
    Picture(int number, const QRect &rect, const QString &resource, QWidget *parent);

    int number() const { return m_number; }

signals:
    void pointerMoved(Picture *picture);
    // A press and release of the left button, both inside the rectangle.
    void clicked(Picture *picture);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int m_number;
    bool m_pressed = false;
};
