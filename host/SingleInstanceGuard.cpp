#include "SingleInstanceGuard.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// "Permission denied" reads as part of a sentence: "...: permission denied".
QString reasonOf(int code) {
    QString text = QString::fromLocal8Bit(std::strerror(code));
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    return text;
}

}  // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString& key) {
    // An advisory lock on a per-user file: the kernel drops it when the process ends, however
    // it ends, so a crash never leaves a stale guard behind.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    const QString path =
        folder + QStringLiteral("/%1-%2.lock").arg(key).arg(static_cast<qulonglong>(getuid()));
    fd_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        error_ = QStringLiteral("cannot open the instance lock %1: %2").arg(path, reasonOf(errno));
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        const int code = errno;
        ::close(fd_);
        fd_ = -1;
        if (code == EWOULDBLOCK) {
            outcome_ = Outcome::anotherRunning;
        } else {
            error_ =
                QStringLiteral("cannot lock the instance lock %1: %2").arg(path, reasonOf(code));
        }
        return;
    }
    outcome_ = Outcome::acquired;
}

SingleInstanceGuard::~SingleInstanceGuard() {
    if (fd_ >= 0)
        ::close(fd_);
}
