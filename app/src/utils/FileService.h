#pragma once

#include <QCoro/QCoroTask>
#include <QString>

// The single owner of the folder layout: the data folder with its "hive", "db", "audio" and
// "files" sub-folders, and every file path built from them.
//
// Where LOCALAPPDATA is set to an absolute path (always on Windows) the data folder is
// LOCALAPPDATA/Varaqon_eBook/data, and an earlier installation may have left its folder
// LOCALAPPDATA/Varaqon eBook behind. Elsewhere the data folder is the platform's per-user data
// location ($XDG_DATA_HOME/Varaqon eBook, by default ~/.local/share/Varaqon eBook), where no
// earlier installation ever lived. The working directory never plays a part.
class FileService {
public:
    static inline const QString kDataFolderName = QStringLiteral("Varaqon_eBook");
    static inline const QString kLegacyDataFolderName = QStringLiteral("Varaqon eBook");
    static inline const QString kPerUserFolderName = QStringLiteral("Varaqon eBook");
    static inline const QString kLegacyProgramFile = QStringLiteral("ebook.exe");
    // Legacy files that would replace current ones are kept in the data folder under
    // this prefix and the date of the move ("legacy-kept-20240105-134512/hive/...").
    static inline const QString kLegacyKeptFolderPrefix = QStringLiteral("legacy-kept-");

    // There is exactly one FileService; the registry hands out the same instance.
    static FileService& instance();

    // Lays out the folders and moves the data of an earlier installation. Throws
    // DataFolderError when the data folder cannot be created or written, or there is no home
    // folder to hold it.
    QCoro::Task<> init();

    // LOCALAPPDATA when set to an absolute path; otherwise the platform's per-user data
    // location (Windows' local application data, XDG_DATA_HOME or ~/.local/share elsewhere),
    // empty without a home folder.
    QString getLocalDirectory() const;
    // The data folder, created with parents when missing; empty without a home folder.
    QString getInitialDirectory() const;
    // The folders an earlier installation used: its installation folder (LOCALAPPDATA/Varaqon
    // eBook) and its data folder inside; empty where no earlier installation can exist.
    QString getLegacyInstallDirectory() const;
    QString getLegacyDataDirectory() const;
    // The current installation's folder (LOCALAPPDATA/Varaqon_eBook), where an earlier version
    // left its program file; empty where no earlier installation can exist.
    QString getInstallDirectory() const;
    QString supportDirectory() const { return supportDir_; }
    QString audioDirectory() const { return audioDir_; }
    QString booksDirectory() const { return booksDir_; }
    QString imageCacheDirectory() const { return imageCacheDir_; }
    QString storeDirectory() const;

    QString getBookPath(qint64 id) const;
    bool hasBookFile(qint64 id) const;
    QString getAudioDir(qint64 id) const;
    QString openAudioDir(qint64 id) const;
    QString getAudioPath(qint64 id, const QString& fileName) const;
    bool existsAudio(qint64 id, const QString& fileName) const;
    QCoro::Task<bool> exists(const QString& folder, const QString& url) const;
    QString existsFilePath(const QString& folder, const QString& url) const;
    bool deleteAudioFilesByBookId(qint64 id) const;

    // Moves the legacy "hive", "db", "audio" and "files" folders into the data folder.
    void copyDirs() const;
    // Moves every file of source into destination, folder by folder, then deletes source. A
    // file whose name (or a database companion of it, "-wal", "-shm", "-journal") exists in
    // destination already is not moved there: it goes to the same place under keptAside, the
    // current file stays, and a warning is logged. Empty or missing sources are left alone. An
    // error ends the call for that folder quietly; the caller goes on.
    static void replaceDirectoryWithFiles(const QString& source, const QString& destination,
                                          const QString& keptAside);

    // Joins parts with "/" and normalises the result for the platform.
    static QString joinPath(std::initializer_list<QString> parts);
    static QString normalise(const QString& path);
    // The last segment (split at "/" and "\\") of a name from outside, never "." or "..".
    static QString safeFileName(const QString& name);
    // Whether a file name from outside stays inside the folder it is written to: not empty,
    // not "." or "..", no "/" or "\\", no ":" (a drive letter or an alternate stream).
    static bool staysInFolder(const QString& name);

private:
    FileService() = default;
    static QString localAppData();
    // The data folder, created when missing; throws DataFolderError when it cannot be used.
    QString usableDataDirectory() const;
    // Whether the data folder sits in an installation folder under LOCALAPPDATA (where an
    // earlier installation may have left data), rather than in the per-user data location.
    static bool hasInstallationLayout();
    static QString lastUrlSegment(const QString& url);
    void deleteLegacyProgramFile() const;

    QString supportDir_;
    QString audioDir_;
    QString booksDir_;
    QString imageCacheDir_;
};
