#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <QFile>
#include <QString>

// Tells whether anything opened or read a file since the watch began (an inotify watch), so
// that a test can show that showing a text did not touch a file it names.
class FileOpenWatch {
public:
    explicit FileOpenWatch(const QString& path) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ >= 0)
            watch_ =
                inotify_add_watch(fd_, QFile::encodeName(path).constData(), IN_OPEN | IN_ACCESS);
    }
    ~FileOpenWatch() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileOpenWatch(const FileOpenWatch&) = delete;
    FileOpenWatch& operator=(const FileOpenWatch&) = delete;

    bool watching() const { return fd_ >= 0 && watch_ >= 0; }

    bool opened() {
        char events[4096];
        opened_ = opened_ || ::read(fd_, events, sizeof events) > 0;
        return opened_;
    }

private:
    int fd_;
    int watch_ = -1;
    bool opened_ = false;
};
