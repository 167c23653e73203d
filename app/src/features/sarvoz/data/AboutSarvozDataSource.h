#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <functional>

#include "features/sarvoz/data/AboutSarvozModel.h"

struct sqlite3;

// The about database "sarvoz.db" in the support folder. The application carries it as an
// asset and copies it there when the file does not exist yet; an existing file is never
// replaced (so a newer asset reaches only a fresh support folder). Opened read-only.
class AboutSarvozDataSource {
public:
    static inline const QString kFileName = QStringLiteral("sarvoz.db");
    static inline const QString kAssetPath = QStringLiteral(":/assets/db/sarvoz.db");
    using FolderProvider = std::function<QString()>;

    // By default the asset of the application and FileService's support folder.
    explicit AboutSarvozDataSource(QString assetPath = kAssetPath,
                                   FolderProvider supportFolder = {});
    ~AboutSarvozDataSource();
    AboutSarvozDataSource(const AboutSarvozDataSource&) = delete;
    AboutSarvozDataSource& operator=(const AboutSarvozDataSource&) = delete;

    // Copies the asset when needed and opens the file; once open, does nothing. Throws
    // AboutSarvozError.
    QCoro::Task<> openDatabase();
    // Every row of the table "sarvoz" in the database's order; a null column takes 0 or "".
    // Throws AboutSarvozError when the database is not open or cannot be read.
    QList<AboutSarvozModel> getAboutList() const;

    QString databasePath() const;

private:
    void copyAssetWhenAbsent(const QString& path) const;
    void open(const QString& path);
    void close();

    QString assetPath_;
    FolderProvider supportFolder_;
    sqlite3* db_ = nullptr;
};
