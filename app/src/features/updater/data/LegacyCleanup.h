#pragma once

#include <QCoro/QCoroTask>
#include <QString>

class Clock;

// Removes what the previous installation generation ("Varaqon eBook" with a blank, beside the
// current "Varaqon_eBook" under LOCALAPPDATA) left behind: its program file, its running window
// and, in the background, its folder. Only that folder is touched, and only when it holds the
// old installation's own files; off Windows (the per-user data layout) nothing is.
class LegacyCleanup {
public:
    static inline const QString kLegacyFolderName = QStringLiteral("Varaqon eBook");
    static inline const QString kCurrentFolderName = QStringLiteral("Varaqon_eBook");
    static inline const QString kLegacyProgramFile = QStringLiteral("VaraqonEBook.exe");
    static inline const QString kLegacyWindowTitle = QStringLiteral("Varaqon eBook 1.0.3");
    static constexpr int kDeleteChances = 3;

    explicit LegacyCleanup(Clock& clock) : clock_(clock) {}

    // Returns at once; the folder deletion continues in the background.
    void closeAppAndDelete();

    void closeAppWithPath() const;
    void closeApp() const;
    QCoro::Task<> deleteOldFolder(int chance);

private:
    Clock& clock_;
};
