#include "features/updater/data/LegacyCleanup.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <chrono>

#include "core/LogCategories.h"
#include "core/errors/ErrorHooks.h"
#include "core/usecases/Clock.h"
#include "utils/FileService.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

// True when the old data folder still holds files: the move into the new data folder did not
// finish, and deleting them would lose the user's books and settings.
bool holdsUnmovedData(const QString& legacyFolder) {
    QDirIterator it(legacyFolder + QStringLiteral("/data"),
                    QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    return it.hasNext();
}

// Whether the folder is the earlier installation's: it holds one of that installation's own
// files or the data folders the start-up move drains. A folder of the same name without them
// belongs to someone else and is never touched.
bool isEarlierInstallation(const QString& folder) {
    static const QStringList kKnownEntries{
        LegacyCleanup::kLegacyProgramFile, QStringLiteral("data/app.so"),
        QStringLiteral("data/icudtl.dat"), QStringLiteral("data/hive"),
        QStringLiteral("data/db"),         QStringLiteral("data/audio"),
        QStringLiteral("data/files")};
    const QDir dir(folder);
    for (const QString& entry : kKnownEntries) {
        if (QFileInfo::exists(dir.filePath(entry)))
            return true;
    }
    return false;
}

// Deletes everything it can; false when something could not be removed (a file in use).
bool removeFolder(const QString& path) {
    return QDir(path).removeRecursively();
}

}  // namespace

void LegacyCleanup::closeAppAndDelete() {
    closeAppWithPath();
    closeApp();
    deleteOldFolder(kDeleteChances);  // not awaited
}

void LegacyCleanup::closeAppWithPath() const {
    // The old program file in the old installation folder beside the current one, never a file
    // of that name in whatever folder the program was started from.
    const QString folder = FileService::instance().getLegacyInstallDirectory();
    if (folder.isEmpty())
        return;
    const QString program = FileService::joinPath({folder, kLegacyProgramFile});
    // A program file that cannot be deleted (still running) is left for the next start.
    if (QFileInfo::exists(program) && !QFile::remove(program)) {
        qCWarning(lcLegacy) << "could not delete the old program file" << program;
    }
}

void LegacyCleanup::closeApp() const {
#ifdef _WIN32
    HWND window = FindWindowW(nullptr, reinterpret_cast<LPCWSTR>(kLegacyWindowTitle.utf16()));
    if (window != nullptr)
        PostMessageW(window, WM_CLOSE, 0, 0);
#endif
    // Elsewhere the old generation never existed, so there is no window to close.
}

QCoro::Task<> LegacyCleanup::deleteOldFolder(int chance) {
    const QString folder = FileService::instance().getLegacyInstallDirectory();
    if (folder.isEmpty())
        co_return;  // no earlier installation can exist here
    while (true) {
        if (!QFileInfo(folder).isDir() || QFileInfo(folder).isSymLink())
            co_return;
        if (QDir(folder) == QDir(QDir::currentPath()))
            co_return;
        if (!isEarlierInstallation(folder)) {
            qCInfo(lcLegacy) << "a folder of the old name is not the old installation; kept"
                             << folder;
            co_return;
        }
        if (holdsUnmovedData(folder)) {
            qCWarning(lcLegacy) << "the old folder still holds data; it is kept for now" << folder;
            co_return;
        }
        if (removeFolder(folder))
            co_return;
        if (chance <= 0) {
            qCWarning(lcLegacy) << "could not delete the old folder" << folder;
            co_return;
        }
        --chance;
        const bool elapsed = co_await clock_.sleep(std::chrono::seconds(3));
        if (!elapsed)
            co_return;
    }
}
