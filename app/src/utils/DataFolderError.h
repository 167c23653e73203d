#pragma once

#include <QString>
#include <stdexcept>

// The data folder cannot be used, so the program cannot start: no home folder says where it
// would be, or it cannot be created or written.
class DataFolderError : public std::runtime_error {
public:
    enum class Kind { noHomeFolder, notWritable };

    DataFolderError(Kind kind, const QString& folder, const QString& message)
        : std::runtime_error(message.toStdString()), kind_(kind), folder_(folder) {}

    Kind kind() const { return kind_; }
    // The folder that cannot be used; empty without a home folder.
    const QString& folder() const { return folder_; }

private:
    Kind kind_;
    QString folder_;
};
