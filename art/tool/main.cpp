// Draws every picture of the program and writes it into the art folder.
// The pictures are committed; run this only to change them:
//   cmake --build <build folder> --target art

#include "Buttons.h"
#include "Editors.h"
#include "GifWriter.h"
#include "Menus.h"
#include "ProgramIcon.h"
#include "Sketches.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QStringList>

#include <cstdio>

namespace {

class Output
{
public:
    explicit Output(const QString &folder) : m_dir(folder) {}

    void jpeg(const QString &name, const QImage &image)
    {
        QImageWriter writer(m_dir.filePath(name), "jpeg");
        writer.setQuality(92);
        check(name, writer.write(image.convertToFormat(QImage::Format_RGB32)),
              writer.errorString());
    }

    void png(const QString &name, const QImage &image)
    {
        QImageWriter writer(m_dir.filePath(name), "png");
        check(name, writer.write(image), writer.errorString());
    }

    void ico(const QString &name, const QImage &image)
    {
        QImageWriter writer(m_dir.filePath(name), "ico");
        check(name, writer.write(image), writer.errorString());
    }

    void gif(const QString &name, const QImage &image)
    {
        const QString path = m_dir.filePath(name);
        check(name, writeGif(image, path), QStringLiteral("giflib failed"));
        // giflib creates owner-only files; give them the usual permissions.
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ReadGroup | QFile::ReadOther);
    }

    bool ok() const { return m_ok; }

private:
    void check(const QString &name, bool written, const QString &error)
    {
        if (!written) {
            std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(name), qPrintable(error));
            m_ok = false;
        }
    }

    QDir m_dir;
    bool m_ok = true;
};

void writeMenus(Output &out)
{
    using Buttons::Look;
    out.jpeg(QStringLiteral("main_background.jpg"), Menus::mainBackground());
    out.jpeg(QStringLiteral("category_background.jpg"), Menus::categoryBackground());
    out.jpeg(QStringLiteral("help_background.jpg"), Menus::helpBackground());

    const struct
    {
        const char *file;
        const char *name;
    } races[] = {{"race_orc", "兽族"},
                 {"race_undead", "不死"},
                 {"race_human", "人族"},
                 {"race_nightelf", "精灵"}};
    for (const auto &race : races) {
        const QString name = QString::fromUtf8(race.name);
        out.gif(QString::fromLatin1(race.file) + ".gif", Buttons::racePlate(name, Look::Normal));
        out.gif(QString::fromLatin1(race.file) + "_red.gif",
                Buttons::racePlate(name, Look::Highlighted));
    }

    out.jpeg(QStringLiteral("sketch_undead.jpg"), Sketches::sketch(Sketches::Race::Undead, 298));
    out.jpeg(QStringLiteral("sketch_human.jpg"), Sketches::sketch(Sketches::Race::Human, 297));
    out.jpeg(QStringLiteral("sketch_nightelf.jpg"),
             Sketches::sketch(Sketches::Race::NightElf, 298));

    out.gif(QStringLiteral("help.gif"), Buttons::helpButton(Look::Normal));
    out.gif(QStringLiteral("help_red.gif"), Buttons::helpButton(Look::Highlighted));
    out.gif(QStringLiteral("close.gif"), Buttons::closeButton(Look::Normal));
    out.gif(QStringLiteral("close_red.gif"), Buttons::closeButton(Look::Highlighted));

    const struct
    {
        const char *file;
        const char *name;
    } categories[] = {{"category_commands", "命令"},
                      {"category_heroes", "英雄"},
                      {"category_buildings", "建筑"},
                      {"category_units", "单位"}};
    for (const auto &category : categories) {
        const QString name = QString::fromUtf8(category.name);
        out.gif(QString::fromLatin1(category.file) + ".gif",
                Buttons::categoryPlate(name, Look::Normal));
        out.gif(QString::fromLatin1(category.file) + "_bright.gif",
                Buttons::categoryPlate(name, Look::Highlighted));
    }

    out.jpeg(QStringLiteral("back.jpg"), Buttons::barButton(80, 34, "后退", Look::Normal));
    out.jpeg(QStringLiteral("back_bright.jpg"),
             Buttons::barButton(80, 34, "后退", Look::Highlighted));
}

void writeEditors(Output &out, QStringList &crowded)
{
    using Buttons::Look;
    out.jpeg(QStringLiteral("commands_background.jpg"), Editors::commandsBackground(crowded));
    out.jpeg(QStringLiteral("heroes_background.jpg"), Editors::heroesBackground(crowded));
    out.jpeg(QStringLiteral("units_background.jpg"), Editors::unitsBackground(crowded));
    out.jpeg(QStringLiteral("buildings_background.jpg"), Editors::buildingsBackground(crowded));

    out.jpeg(QStringLiteral("restore.jpg"), Buttons::barButton(97, 34, "恢复默认", Look::Normal));
    out.jpeg(QStringLiteral("restore_bright.jpg"),
             Buttons::barButton(97, 34, "恢复默认", Look::Highlighted));
    out.jpeg(QStringLiteral("ok.jpg"), Buttons::barButton(80, 34, "确定", Look::Normal));
    out.jpeg(QStringLiteral("ok_bright.jpg"),
             Buttons::barButton(80, 34, "确定", Look::Highlighted));
    out.jpeg(QStringLiteral("cancel.jpg"), Buttons::barButton(80, 34, "取消", Look::Normal));
    out.jpeg(QStringLiteral("cancel_bright.jpg"),
             Buttons::barButton(80, 34, "取消", Look::Highlighted));
}

} // namespace

int main(int argc, char *argv[])
{
    // Fonts need a GUI application; no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: varnok_art_tool <art folder>\n");
        return 2;
    }
    if (!QDir().mkpath(args.at(1))) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(args.at(1)));
        return 1;
    }

    // Without the Noto CJK fonts Qt would quietly substitute another face
    // and the pictures would change; refuse instead.
    const QStringList families = QFontDatabase::families();
    for (const char *family : {"Noto Sans CJK SC", "Noto Serif CJK SC"}) {
        if (!families.contains(QString::fromLatin1(family))) {
            std::fprintf(stderr, "font %s is missing (Debian package fonts-noto-cjk)\n", family);
            return 1;
        }
    }

    Output out(args.at(1));
    writeMenus(out);
    QStringList crowded;
    writeEditors(out, crowded);
    out.png(QStringLiteral("varnok.png"), ProgramIcon::draw(76, 80));
    out.ico(QStringLiteral("varnok.ico"), ProgramIcon::draw(64, 64));

    for (const QString &label : crowded)
        std::fprintf(stderr, "label runs into its box: %s\n", qPrintable(label));
    return out.ok() && crowded.isEmpty() ? 0 : 1;
}
