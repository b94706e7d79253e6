#include "StepLock.h"

#include "NativeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <memory>

namespace FileCommit {

namespace {

// One lock for the whole process: a step that finishes an earlier record
// holds it once, however many parts of it ask.
std::unique_ptr<QLockFile> g_lock;
int g_holders = 0;

QString lockName()
{
    return QString::fromLatin1(kLockFile);
}

// A link, folder, pipe or device under the lock's name is no lock of the
// program's. A link goes, and what it points to is never read (reading a
// pipe would wait for ever); anything else stays, and is reported.
FileResult lockNameFree()
{
    const QString name = lockName();
    if (NativeFile::isLink(name)) {
        QFile::remove(name);
        return FileResult::success(name);
    }
    const QFileInfo info(name);
    if (info.exists() && !info.isFile())
        return FileResult::failure(FileResult::Problem::CannotWrite, name,
                                   info.isDir() ? FileResult::Cause::IsDirectory
                                                : FileResult::Cause::NotRegularFile);
    return FileResult::success(name);
}

} // namespace

StepLock::StepLock() : m_result(FileResult::success(lockName()))
{
    if (g_holders > 0) {
        ++g_holders;
        m_counted = true;
        return;
    }
    m_result = lockNameFree();
    if (!m_result.ok())
        return;
    auto lock = std::make_unique<QLockFile>(lockName());
    if (lock->tryLock(kLockWaitMs)) {
        g_lock = std::move(lock);
        ++g_holders;
        m_counted = true;
        return;
    }
    if (lock->error() == QLockFile::LockFailedError)
        m_result = FileResult::failure(FileResult::Problem::CannotWrite, lockName(),
                                       FileResult::Cause::OtherCopySaving);
}

StepLock::~StepLock()
{
    if (m_counted && --g_holders == 0)
        g_lock.reset(); // unlocks, removing the lock file
}

} // namespace FileCommit
