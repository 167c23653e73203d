#include "utils/FolderPrivacy.h"

#include <QFile>

#ifndef _WIN32
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace {

#ifndef _WIN32

// Whether the group or others may do anything with an entry.
bool isShared(mode_t mode) {
    return (mode & (S_IRWXG | S_IRWXO)) != 0;
}

// Takes the group's and others' permissions from an open entry; the owner's stay as they are.
void narrow(int entry, mode_t mode, FolderPrivacy::Result& result) {
    if (!isShared(mode))
        return;
    if (::fchmod(entry, mode & S_IRWXU) == 0)
        ++result.changed;
    else
        ++result.failed;
}

// An entry removed meanwhile (a database's journal) is no failure.
void countFailure(FolderPrivacy::Result& result) {
    if (errno != ENOENT)
        ++result.failed;
}

void restrictFolder(int folder, FolderPrivacy::Result& result);

// One entry of an open folder, found by name; links are left alone.
void restrictEntry(int folder, const char* name, FolderPrivacy::Result& result) {
    struct stat status {};
    if (::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
        countFailure(result);
        return;
    }
    ++result.checked;
    if (S_ISDIR(status.st_mode)) {
        const int child = ::openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (child < 0) {
            countFailure(result);
            return;
        }
        // Before its entries: once the folder is private, no one else can swap them.
        narrow(child, status.st_mode, result);
        restrictFolder(child, result);
        ::close(child);
    } else if (S_ISREG(status.st_mode) && isShared(status.st_mode)) {
        if (::fchmodat(folder, name, status.st_mode & S_IRWXU, 0) == 0)
            ++result.changed;
        else
            countFailure(result);
    }
}

// Every entry of an open folder; the descriptor stays open for the caller.
void restrictFolder(int folder, FolderPrivacy::Result& result) {
    const int listing = ::dup(folder);
    DIR* entries = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (entries == nullptr) {
        if (listing >= 0)
            ::close(listing);
        ++result.failed;
        return;
    }
    while (const dirent* entry = ::readdir(entries)) {
        const char* name = entry->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
            continue;
        restrictEntry(folder, name, result);
    }
    ::closedir(entries);
}

#endif

}  // namespace

FolderPrivacy::Result FolderPrivacy::restrict(const QString& folder) {
    Result result;
#ifndef _WIN32
    // The folder itself may be a link (the user moved the data elsewhere); it is followed.
    const int root =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (root < 0) {
        if (errno != ENOENT)
            ++result.failed;
        return result;
    }
    struct stat status {};
    if (::fstat(root, &status) != 0) {
        ++result.failed;
        ::close(root);
        return result;
    }
    ++result.checked;
    if (isShared(status.st_mode)) {
        restrictFolder(root, result);
        // Last: a walk cut short finds the folder still shared at the next start and goes on.
        narrow(root, status.st_mode, result);
    }
    ::close(root);
#else
    Q_UNUSED(folder)
#endif
    return result;
}
