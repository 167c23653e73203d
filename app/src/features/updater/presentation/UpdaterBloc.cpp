/*
 * Runs the version check as a state machine: a Started event emits inProgress, awaits the use
 * case, then emits either failure or success with the file and the result of the comparison. The
 * use case, browser, site address and version source are passed to one constructor and looked up
 * by the other. Opening the download page does not depend on the check.
 */
#include "features/updater/presentation/UpdaterBloc.h"

#include <QPointer>
#include <QUrl>

#include "core/data/ApiService.h"
#include "core/data/ServiceLocator.h"
#include "features/updater/domain/GetUpdaterData.h"
#include "platform/UrlLauncher.h"
#include "services/DeviceInfoService.h"

UpdaterBloc::UpdaterBloc(GetUpdaterData getData, VersionProvider currentVersion,
                         UrlLauncher* browser, QString siteBaseUrl, QObject* parent)
    : Bloc(UpdaterState{}, parent),
      getData_(getData),
      currentVersion_(std::move(currentVersion)),
      browser_(browser),
      siteBaseUrl_(std::move(siteBaseUrl)) {}

UpdaterBloc::UpdaterBloc(QObject* parent)
    : Bloc(UpdaterState{}, parent),
      currentVersion_([] { return DeviceInfoService::instance().versionText(); }) {
    ServiceLocator& registry = locator();
    if (registry.isRegistered<GetUpdaterData>())
        getData_ = registry.get<GetUpdaterData>();
    if (registry.isRegistered<UrlLauncher>())
        browser_ = &registry.get<UrlLauncher>();
    siteBaseUrl_ = registry.isRegistered<ApiService>()
                       ? registry.get<ApiService>().config().siteBaseUrl
                       : AppConfig::current().siteBaseUrl;
}

bool UpdaterBloc::openDownloadPage() const {
    return browser_ != nullptr && browser_->open(QUrl(siteBaseUrl_ + kDownloadPath));
}

QCoro::Task<> UpdaterBloc::onEvent(UpdaterEvent event) {
    if (std::holds_alternative<updater_event::Started>(event))
        co_await started();
}

QCoro::Task<> UpdaterBloc::started() {
    // The bloc may be destroyed while the request is awaited, so this guard is tested before a
    // member is touched again.
    QPointer<UpdaterBloc> self(this);
    UpdaterState next = state();
    next.status = SubmissionStatus::inProgress;
    emitState(next);
    if (!getData_) {
        next.status = SubmissionStatus::failure;
        emitState(next);
        co_return;
    }
    const auto answer = co_await (*getData_)();
    if (!self)
        co_return;
    // Taken afresh, since the state may have changed during the wait. A failure then changes only
    // the status and keeps an earlier result.
    next = state();
    if (answer.isLeft()) {
        next.status = SubmissionStatus::failure;
        emitState(next);
        co_return;
    }
    next.status = SubmissionStatus::success;
    next.updater = answer.right();
    next.hasUpdate = next.updater.hasUpdate(currentVersion_());
    emitState(next);
}
