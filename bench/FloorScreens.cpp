// The floor for screen-change measurements: the least any Qt program can do
// to change screens the way the program does, on the same display.
//
// One frameless window as large as the largest screen, centred, its shape
// cut to the screen shown, as the program's window is once it has shown an
// editor of that size. Every screen of the benchmark's journey is one
// picture of its own size, made before the first frame; a click's release
// shows the next screen of the journey at once, in one draw of one picture.
// After the journey, the next click ends the program. No widgets, no files,
// no pictures to decode: what is left is Qt, the window manager and the X
// server.
//
// bench/screens.sh measures it as it measures the program:
//   bench/screens.sh build 5 500 build/bench/bench_floor_screens
#include "Journey.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <QWidget>

#include <map>
#include <string>
#include <vector>

namespace {

// A picture no other screen shares: the probe tells screens apart by their
// pixels.
QPixmap pictureOf(const bench::Screen &screen, int index)
{
    QImage image(screen.width, screen.height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, screen.width, screen.height);
    gradient.setColorAt(0, QColor::fromHsv(index * 13 % 360, 200, 220));
    gradient.setColorAt(1, QColor::fromHsv((index * 13 + 90) % 360, 160, 90));
    painter.fillRect(image.rect(), gradient);
    painter.end();
    return QPixmap::fromImage(image);
}

class FloorScreens : public QWidget
{
public:
    FloorScreens() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    {
        setAttribute(Qt::WA_NoSystemBackground);
        setAttribute(Qt::WA_OpaquePaintEvent);
        QSize room;
        int index = 0;
        for (const bench::Screen &screen : bench::kScreens) {
            m_pictures[screen.name] = pictureOf(screen, index++);
            room = room.expandedTo(QSize(screen.width, screen.height));
        }
        setFixedSize(room);
        m_order.push_back("主菜单");
        for (const bench::Step &step : bench::journey())
            m_order.push_back(step.to);
        showScreen();
    }

    void centreOnDisplay()
    {
        QRect frame(QPoint(0, 0), size());
        frame.moveCenter(screen()->availableGeometry().center());
        move(frame.topLeft());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).drawPixmap(m_place.topLeft(), m_pictures.at(m_order[m_shown]));
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        if (++m_shown >= m_order.size()) {
            close();
            return;
        }
        showScreen();
        repaint(m_place);
    }

private:
    void showScreen()
    {
        const QSize size = m_pictures.at(m_order[m_shown]).size();
        m_place = QRect(QPoint(0, 0), size);
        m_place.moveCenter(rect().center());
        setMask(m_place);
    }

    std::map<std::string, QPixmap> m_pictures;
    std::vector<std::string> m_order;
    size_t m_shown = 0;
    QRect m_place;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FloorScreens window;
    window.centreOnDisplay();
    window.show();
    return app.exec();
}
