#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Every test runs in a fresh temporary working folder, because the program
// reads and writes its files by bare name in the current directory.
class WorkingFolder
{
public:
    WorkingFolder() : m_previous(QDir::currentPath())
    {
        QVERIFY2(m_dir.isValid(), "no temporary folder");
        QDir::setCurrent(m_dir.path());
    }
    ~WorkingFolder() { QDir::setCurrent(m_previous); }

    QString path() const { return m_dir.path(); }

    static QByteArray read(const QString &fileName)
    {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll();
    }

    static void write(const QString &fileName, const QByteArray &bytes)
    {
        QFile file(fileName);
        QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(fileName));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    static bool exists(const QString &fileName) { return QFileInfo::exists(fileName); }

    // Lines of a CR LF file, without their line ends.
    static QList<QByteArray> lines(const QByteArray &text)
    {
        QList<QByteArray> result = text.split('\n');
        if (!result.isEmpty() && result.last().isEmpty())
            result.removeLast();
        for (QByteArray &line : result)
            line.chop(line.endsWith('\r') ? 1 : 0);
        return result;
    }

private:
    QString m_previous;
    QTemporaryDir m_dir;
};
