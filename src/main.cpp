#include "CustomKeys.h"
#include "Startup.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    loadAllCategories();
    QLabel window(QStringLiteral("Varnok"));
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.resize(517, 383);
    window.show();
    const int code = app.exec();
    finishRun();
    return code;
}
