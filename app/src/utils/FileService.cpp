#include "utils/FileService.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QSet>
#include <QStandardPaths>
#include <QTimer>

#include "core/LogCategories.h"
#include "utils/DataFolderError.h"

namespace {

// One step of a move: an error raises, which ends the current folder's call quietly.
struct MoveError {};

// SQLite keeps these beside a database file; they belong to it and move with it.
const QStringList kCompanionSuffixes{QStringLiteral("-wal"), QStringLiteral("-shm"),
                                     QStringLiteral("-journal")};

// Moves a file; never replaces anything at `to`.
void moveFile(const QString& from, const QString& to) {
    if (QFileInfo::exists(to) || QFileInfo(to).isSymLink())
        throw MoveError{};
    if (QFile::rename(from, to))
        return;
    // Across file systems a rename fails: copy, then remove the original.
    if (!QFile::copy(from, to) || !QFile::remove(from))
        throw MoveError{};
}

// The file a name belongs to: a database's companion ("books.box.sqlite-wal") belongs to the
// database when that lies in the same folder; anything else belongs to itself.
QString ownerOf(const QString& name, const QSet<QString>& names) {
    for (const QString& suffix : kCompanionSuffixes) {
        if (name.endsWith(suffix)) {
            const QString base = name.chopped(suffix.size());
            if (names.contains(base))
                return base;
        }
    }
    return name;
}

// Whether the folder holds the file already, a companion of it, or (for a companion) the
// database it belongs to.
bool isTaken(const QDir& folder, const QString& name) {
    auto present = [&folder](const QString& entry) {
        return folder.exists(entry) || QFileInfo(folder.filePath(entry)).isSymLink();
    };
    if (present(name))
        return true;
    for (const QString& suffix : kCompanionSuffixes) {
        if (present(name + suffix))
            return true;
        if (name.endsWith(suffix) && present(name.chopped(suffix.size())))
            return true;
    }
    return false;
}

}  // namespace

FileService& FileService::instance() {
    static FileService* service = new FileService();
    return *service;
}

QString FileService::normalise(const QString& path) {
    return QDir::toNativeSeparators(QDir::cleanPath(path));
}

QString FileService::joinPath(std::initializer_list<QString> parts) {
    QStringList list;
    for (const QString& part : parts)
        list << part;
    return normalise(list.join(QLatin1Char('/')));
}

QString FileService::getLocalDirectory() const {
    if (const QString local = localAppData(); !local.isEmpty())
        return local;
#ifdef _WIN32
    return normalise(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
#else
    // The XDG base directory rules: a relative XDG_DATA_HOME is invalid and ignored.
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return normalise(xdg);
    // Without a home folder there is no per-user location (not the file system's root).
    const QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty() || !QDir::isAbsolutePath(home))
        return {};
    return joinPath({home, QStringLiteral(".local/share")});
#endif
}

bool FileService::hasInstallationLayout() {
#ifdef _WIN32
    return true;
#else
    return !localAppData().isEmpty();
#endif
}

QString FileService::localAppData() {
    // A relative value would put the data under whatever folder the program starts in; it is
    // ignored like an unset one.
    const QString local =
        QProcessEnvironment::systemEnvironment().value(QStringLiteral("LOCALAPPDATA"));
    return QDir::isAbsolutePath(local) ? local : QString();
}

QString FileService::getInitialDirectory() const {
    const QString local = getLocalDirectory();
    if (local.isEmpty())
        return {};
    const QString path = hasInstallationLayout()
                             ? joinPath({local, kDataFolderName, QStringLiteral("data")})
                             : joinPath({local, kPerUserFolderName});
    QDir().mkpath(path);
    return path;
}

QString FileService::usableDataDirectory() const {
    const QString path = getInitialDirectory();
    if (path.isEmpty())
        throw DataFolderError(DataFolderError::Kind::noHomeFolder, {},
                              QStringLiteral("there is no folder for the data: HOME is not set "
                                             "(nor XDG_DATA_HOME or LOCALAPPDATA)"));
    const QFileInfo folder(path);
    if (!folder.isDir())
        throw DataFolderError(DataFolderError::Kind::notWritable, path,
                              QStringLiteral("cannot create the data folder %1").arg(path));
    if (!folder.isWritable() || !folder.isExecutable())
        throw DataFolderError(DataFolderError::Kind::notWritable, path,
                              QStringLiteral("cannot write in the data folder %1").arg(path));
    return path;
}

QString FileService::getLegacyInstallDirectory() const {
    if (!hasInstallationLayout())
        return {};
    return joinPath({getLocalDirectory(), kLegacyDataFolderName});
}

QString FileService::getLegacyDataDirectory() const {
    const QString install = getLegacyInstallDirectory();
    return install.isEmpty() ? QString() : joinPath({install, QStringLiteral("data")});
}

QString FileService::getInstallDirectory() const {
    if (!hasInstallationLayout())
        return {};
    return joinPath({getLocalDirectory(), kDataFolderName});
}

QString FileService::storeDirectory() const {
    const QString data = getInitialDirectory();
    return data.isEmpty() ? QString() : joinPath({data, QStringLiteral("hive")});
}

QCoro::Task<> FileService::init() {
    supportDir_ = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    const QString data = usableDataDirectory();
    auto makeSubFolder = [&](const char* name) {
        const QString path = normalise(data + QLatin1String(name));
        // Created without parents: the data folder exists at this point.
        if (!QFileInfo::exists(path))
            QDir().mkdir(path);
        return path;
    };
    audioDir_ = makeSubFolder("/audio");
    booksDir_ = makeSubFolder("/db");
    imageCacheDir_ = makeSubFolder("/files");
    copyDirs();
    deleteLegacyProgramFile();
    co_return;
}

void FileService::copyDirs() const {
    const QString legacy = getLegacyDataDirectory();
    if (legacy.isEmpty())
        return;
    const QString data = getInitialDirectory();
    const QString stamp =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString keptAside = joinPath({data, kLegacyKeptFolderPrefix + stamp});
    for (const char* name : {"hive", "db", "audio", "files"}) {
        const QString folder = QString::fromLatin1(name);
        replaceDirectoryWithFiles(joinPath({legacy, folder}), joinPath({data, folder}),
                                  joinPath({keptAside, folder}));
    }
}

void FileService::replaceDirectoryWithFiles(const QString& source, const QString& destination,
                                            const QString& keptAside) {
    try {
        QDir sourceDir(source);
        const QDir::Filters all =
            QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
        if (!sourceDir.exists() || sourceDir.isEmpty(all))
            return;
        if (!QDir().mkpath(destination))
            throw MoveError{};
        const QFileInfoList entries = sourceDir.entryInfoList(all, QDir::Name);
        QSet<QString> names;
        for (const QFileInfo& entry : entries)
            names.insert(entry.fileName());
        const QDir target(destination);
        for (const QFileInfo& entry : entries) {
            const QString name = entry.fileName();
            if (entry.isDir() && !entry.isSymLink()) {
                replaceDirectoryWithFiles(entry.absoluteFilePath(), joinPath({destination, name}),
                                          joinPath({keptAside, name}));
                continue;
            }
            // A current file is never replaced: the earlier installation's copy (with its
            // companions) goes to the kept-aside folder instead.
            const QString owner = ownerOf(name, names);
            if (!isTaken(target, owner)) {
                moveFile(entry.absoluteFilePath(), joinPath({destination, name}));
                continue;
            }
            if (!QDir().mkpath(keptAside))
                throw MoveError{};
            const QString asidePath = joinPath({keptAside, name});
            moveFile(entry.absoluteFilePath(), asidePath);
            qCWarning(lcFiles).noquote()
                << "kept the current" << joinPath({destination, owner})
                << "; the earlier installation's copy was moved to" << asidePath;
        }
        if (!sourceDir.removeRecursively())
            throw MoveError{};
    } catch (const MoveError&) {
        qCWarning(lcFiles) << "could not move all legacy data from" << source;
    }
}

void FileService::deleteLegacyProgramFile() const {
    // Only the earlier version's program file in the installation folder, never a file of the
    // same name elsewhere, and never the running program itself.
    const QString install = getInstallDirectory();
    if (install.isEmpty())
        return;
    const QString path = joinPath({install, kLegacyProgramFile});
    const QFileInfo file(path);
    if (!file.isFile() || file.isSymLink())
        return;
    if (file.canonicalFilePath() ==
        QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath())
        return;
    // Not awaited: start-up goes on while the old program file is removed.
    QTimer::singleShot(0, [path] {
        if (!QFile::remove(path))
            qCWarning(lcFiles) << "could not delete" << path;
    });
}

QString FileService::getBookPath(qint64 id) const {
    return normalise(booksDir_ + QLatin1Char('/') + QString::number(id) + QStringLiteral(".db"));
}

bool FileService::hasBookFile(qint64 id) const {
    return QFileInfo::exists(getBookPath(id));
}

QString FileService::getAudioDir(qint64 id) const {
    return normalise(audioDir_ + QLatin1Char('/') + QString::number(id));
}

QString FileService::openAudioDir(qint64 id) const {
    const QString path = getAudioDir(id);
    QDir().mkpath(path);
    return path;
}

QString FileService::getAudioPath(qint64 id, const QString& fileName) const {
    return joinPath({audioDir_, QString::number(id), safeFileName(fileName)});
}

bool FileService::existsAudio(qint64 id, const QString& fileName) const {
    return QFileInfo::exists(getAudioPath(id, fileName));
}

QString FileService::lastUrlSegment(const QString& url) {
    return safeFileName(url);
}

bool FileService::staysInFolder(const QString& name) {
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QLatin1Char(':'));
}

QString FileService::safeFileName(const QString& name) {
    // File names come from server data: only the last segment is used, and names that would
    // leave the folder ("..", ".") or are empty are replaced.
    QString last = name.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
    if (last.isEmpty() || last == QLatin1String(".") || last == QLatin1String("..")) {
        return QStringLiteral("_");
    }
    return last;
}

QCoro::Task<bool> FileService::exists(const QString& folder, const QString& url) const {
    co_return QFileInfo(folder + QLatin1Char('/') + lastUrlSegment(url)).isFile();
}

QString FileService::existsFilePath(const QString& folder, const QString& url) const {
    const QString path = normalise(folder + QLatin1Char('/') + lastUrlSegment(url));
    return QFileInfo(path).isFile() ? path : QString();
}

bool FileService::deleteAudioFilesByBookId(qint64 id) const {
    const QString path = getAudioDir(id);
    if (!QFileInfo::exists(path))
        return true;
    QDir dir(path);
    return dir.removeRecursively() && QDir().mkpath(path);
}
