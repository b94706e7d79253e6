// The floor for start-up measurements: the least any Qt picture screen can
// cost. One frameless 517 x 384 window with one embedded JPEG, painted once,
// then the process ends.
#include "MemoryMap.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace {

class FloorWindow : public QWidget
{
public:
    FloorWindow() : m_picture(QStringLiteral(":/art/main_background.jpg"))
    {
        setWindowFlags(Qt::FramelessWindowHint);
        setFixedSize(m_picture.size());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).drawPixmap(0, 0, m_picture);
        QTimer::singleShot(0, qApp, &QApplication::quit);
    }

private:
    QPixmap m_picture;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FloorWindow window;
    window.show();
    const int code = app.exec();
    saveMemoryMap();
    return code;
}
