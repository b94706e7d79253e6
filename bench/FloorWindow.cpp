// The floor for start-up measurements: the least any Qt picture screen can
// cost. One frameless 517 x 384 window with one embedded JPEG, painted once,
// then the process ends.
//
// Built a second time with VARNOK_FLOOR_TEXT as bench_floor_text, the same
// window also holds one single-letter line edit: the least any screen with a
// text box can cost, since the first text layout loads the font database.
#include "MemoryMap.h"

#include <QApplication>
#include <QLineEdit>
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
#ifdef VARNOK_FLOOR_TEXT
        auto *box = new QLineEdit(QStringLiteral("A"), this);
        box->setGeometry(8, 8, 25, 18);
#endif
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
