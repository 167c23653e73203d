#pragma once

#include <QtQml/qqmlregistration.h>

#include <QString>
#include <functional>
#include <optional>

#include "core/bloc/Bloc.h"
#include "features/updater/domain/GetUpdaterData.h"
#include "features/updater/presentation/UpdaterEvent.h"
#include "features/updater/presentation/UpdaterState.h"

class UrlLauncher;

// The update button's machine: once per start it reads the web site's version file and tells
// whether the Windows version listed there is newer than the running program's. A failed
// check shows nothing and says nothing. The program never downloads an update itself: the
// button opens the web site's download page in the browser.
class UpdaterBloc : public BLOC_BASE(UpdaterEvent, UpdaterState) {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasUpdate READ hasUpdate NOTIFY stateChanged)
    Q_PROPERTY(QString latestVersion READ latestVersion NOTIFY stateChanged)
    Q_PROPERTY(SubmissionStatusNs::SubmissionStatus status READ status NOTIFY stateChanged)

public:
    static inline const QString kDownloadPath = QStringLiteral("/download");
    using VersionProvider = std::function<QString()>;

    // `browser` may be null (nothing to open then).
    UpdaterBloc(GetUpdaterData getData, VersionProvider currentVersion, UrlLauncher* browser,
                QString siteBaseUrl, QObject* parent = nullptr);
    // Over the registry's use case, browser and API settings and the host program's version.
    // Without the use case in the registry the check ends as a failure.
    explicit UpdaterBloc(QObject* parent = nullptr);

    bool hasUpdate() const { return state().hasUpdate; }
    QString latestVersion() const { return state().updater.win.varaqonebook; }
    SubmissionStatus status() const { return state().status; }

    Q_INVOKABLE void start() { add(updater_event::Started{}); }
    // Opens the web site's download page; false when there is no browser to open it.
    Q_INVOKABLE bool openDownloadPage() const;

protected:
    QCoro::Task<> onEvent(UpdaterEvent event) override;

private:
    QCoro::Task<> started();

    std::optional<GetUpdaterData> getData_;
    VersionProvider currentVersion_;
    UrlLauncher* browser_ = nullptr;
    QString siteBaseUrl_;
};
