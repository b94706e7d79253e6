// Draws every picture of the program and writes it into the art folder.
// The pictures are committed; run this only to change them:
//   cmake --build <build folder> --target art

#include "Buttons.h"
#include "Editors.h"
#include "GifWriter.h"
#include "Menus.h"
#include "ProgramIcon.h"

#include "HotkeyCategory.h"
#include "Race.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QStringList>

#include <cstdio>

namespace {

// Draws each picture in memory and saves it into the folder given on the command line. Main first
// settles what could spoil the run: the argument, the folder and the fonts. Then writeMenus and
// writeEditors ask the drawing code for images and pass each to Output, which picks the format and
// remembers whether a write failed. A failed write or a crowded label does not stop the run, so
// one run reports them all, and the exit code tells the caller at the end.
class Output
{
public:
    explicit Output(const QString &folder) : m_dir(folder) {}

    // JPEG stores no transparency, so the image is reduced to plain RGB before it is written.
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

    // Qt's own image writers do not produce GIF, so this goes through writeGif, which reports only
    // success or failure; hence the fixed message.
    void gif(const QString &name, const QImage &image)
    {
        const QString path = m_dir.filePath(name);
        check(name, writeGif(image, path), QStringLiteral("giflib failed"));
        // giflib creates owner-only files; give them the usual permissions.
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ReadGroup | QFile::ReadOther);
    }

    bool ok() const { return m_ok; }

private:
    // The flag only ever goes from true to false: a later success cannot hide an earlier failure,
    // and ok() covers the whole run.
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
    out.jpeg(QStringLiteral("help_background.jpg"), Menus::helpBackground());

    for (const Race &race : Races::all()) {
        out.jpeg(Menus::raceMenuFile(race), Menus::raceMenuBackground(race));
        // The race's id becomes part of the file name, so two races with the same id would
        // overwrite each other's plates.
        const QString file = QStringLiteral("race_") + QString::fromLatin1(race.id);
        out.gif(file + ".gif", Buttons::racePlate(race, Look::Normal));
        out.gif(file + "_red.gif", Buttons::racePlate(race, Look::Highlighted));
    }

    out.gif(QStringLiteral("help.gif"), Buttons::helpButton(Look::Normal));
    out.gif(QStringLiteral("help_red.gif"), Buttons::helpButton(Look::Highlighted));
    out.gif(QStringLiteral("close.gif"), Buttons::closeButton(Look::Normal));
    out.gif(QStringLiteral("close_red.gif"), Buttons::closeButton(Look::Highlighted));

    // The menus' plates, one pair per kind of category (the Orc's, and the
    // neutral buildings' items), and each editor's title plate, which names
    // its screen.
    QStringList kinds;
    for (const Race &race : Races::all()) {
        for (const HotkeyCategory *category : race.menuOrder()) {
            const QString kind = QString::fromLatin1(category->kindId());
            // The first category of a kind supplies the caption for the shared pair. If a second
            // race has a category of that kind, it adds no new pair, but its title plate below is
            // still written, because that is named by the category's own id.
            if (!kinds.contains(kind)) {
                kinds << kind;
                const QString file = QStringLiteral("category_") + kind;
                const QString title = QString::fromUtf8(category->title);
                out.gif(file + ".gif", Buttons::categoryPlate(title, Look::Normal));
                out.gif(file + "_bright.gif", Buttons::categoryPlate(title, Look::Highlighted));
            }
            out.gif(QStringLiteral("title_") + QString::fromLatin1(category->id) + ".gif",
                    Buttons::titlePlate(*category));
        }
    }

    // The main menu's 网格, and its screen of choices.
    out.gif(QStringLiteral("grid.gif"), Buttons::menuPlate(QStringLiteral("网格"), Look::Normal));
    out.gif(QStringLiteral("grid_red.gif"),
            Buttons::menuPlate(QStringLiteral("网格"), Look::Highlighted));
    out.jpeg(QStringLiteral("grid_background.jpg"), Menus::gridBackground());
    const std::pair<const char *, const char *> choices[] = {
        {"grid_qwerty", "网格 QWERTY"}, {"grid_azerty", "网格 AZERTY"},
        {"grid_qwertz", "网格 QWERTZ"}, {"grid_game", "游戏默认"},
        {"grid_undo", "撤销"},          {"grid_cancel", "取消"}};
    // Each entry gives two files: grid_undo becomes grid_undo.jpg and grid_undo_bright.jpg. The
    // 200 x 32 size matches the kGridChoices rectangles in ScreenLayout, so change both together.
    for (const auto &[file, caption] : choices) {
        const QString name = QString::fromLatin1(file);
        out.jpeg(name + ".jpg", Buttons::barButton(200, 32, caption, Look::Normal));
        out.jpeg(name + "_bright.jpg", Buttons::barButton(200, 32, caption, Look::Highlighted));
    }

    // Same size as ScreenLayout::kBack.
    out.jpeg(QStringLiteral("back.jpg"), Buttons::barButton(80, 34, "后退", Look::Normal));
    out.jpeg(QStringLiteral("back_bright.jpg"),
             Buttons::barButton(80, 34, "后退", Look::Highlighted));
}

// Every race's four editors; problems collects the labels that would run
// into their boxes, by screen.
void writeEditors(Output &out, QStringList &problems)
{
    using Buttons::Look;
    for (const Race &race : Races::all()) {
        for (const HotkeyCategory *category : race.menuOrder()) {
            // Starts empty for each category, so the labels that background() adds are reported
            // under the right screen name. The picture is written even when some labels are
            // crowded.
            QStringList crowded;
            out.jpeg(Editors::fileName(*category), Editors::background(*category, crowded));
            for (const QString &label : crowded)
                problems << QString::fromUtf8(category->screen) + QStringLiteral(": ") + label;
        }
    }

    // These three pairs are shared by the editors, so they are drawn once, outside the loop. Their
    // sizes follow kRestore, kOk and kCancel in ScreenLayout.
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

// Returns 2 for wrong usage, 1 for a failure or a crowded label, and 0 otherwise.
int main(int argc, char *argv[])
{
    // Fonts need a GUI application; no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The constructor chooses the platform plugin, so the variable must be set before this line.
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    // The program's own name counts as the first argument, so two means exactly one folder. Qt has
    // already removed the options it handles itself.
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: varnok_art_tool <art folder>\n");
        return 2;
    }
    // Creates missing parent folders too, and also succeeds if the folder already exists.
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
    QStringList problems;
    writeEditors(out, problems);
    // The two icons are drawn separately at their own sizes, not scaled from one another.
    out.png(QStringLiteral("varnok.png"), ProgramIcon::draw(76, 80));
    out.ico(QStringLiteral("varnok.ico"), ProgramIcon::draw(64, 64));

    for (const QString &problem : problems)
        std::fprintf(stderr, "label runs into its box: %s\n", qPrintable(problem));
    // By now the pictures have been attempted, so a result of 1 can still leave new files in the
    // folder.
    return out.ok() && problems.isEmpty() ? 0 : 1;
}
