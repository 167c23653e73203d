/*
 * Wires the whole program together by telling the registry how to build each service, data source,
 * repository and bloc. A factory fetches what it needs from the registry when it runs, so a lazy
 * entry may name a type registered further down, but an eager one needs its whole chain of
 * dependencies registered above it. Platform objects are entered without ownership, and those that
 * are null are left out.
 */
#include "core/data/Locator.h"

#include <memory>

#include "core/data/ApiService.h"
#include "core/data/ServiceLocator.h"
#include "core/errors/ErrorHooks.h"
#include "core/storage/HiveBoxes.h"
#include "core/usecases/Clock.h"
#include "features/audio/data/AudioLocalDataSource.h"
#include "features/audio/data/AudioRemoteDataSource.h"
#include "features/audio/presentation/AudioBloc.h"
#include "features/audio/presentation/PlayerBloc.h"
#include "features/auth/data/AuthDataSource.h"
#include "features/auth/data/AuthRepositoryImpl.h"
#include "features/authors/data/AuthorDataSource.h"
#include "features/authors/data/AuthorLocalDataSource.h"
#include "features/authors/data/AuthorRepositoryImpl.h"
#include "features/books/data/BookRemoteDataSource.h"
#include "features/books/data/BookRepository.h"
#include "features/books/presentation/BookTransfers.h"
#include "features/books/presentation/SearchBloc.h"
#include "features/common/data/BookLocalDataSource.h"
#include "features/common/data/NetworkDataSource.h"
#include "features/common/data/NetworkRepositoryImpl.h"
#include "features/common/data/TgLogDataSource.h"
#include "features/common/presentation/DownloadBloc.h"
#include "features/navigator/presentation/NavigationBloc.h"
#include "features/navigator/presentation/SearchFocusNode.h"
#include "features/navigator/presentation/SearchTextController.h"
#include "features/payments/data/PaymentsRemoteDataSource.h"
#include "features/payments/data/PaymentsRepository.h"
#include "features/payments/domain/GetPayments.h"
#include "features/payments/presentation/PaymentChecks.h"
#include "features/payments/presentation/PaymentsBloc.h"
#include "features/sarvoz/data/AboutSarvozDataSource.h"
#include "features/sarvoz/data/AboutSarvozRepositoryImpl.h"
#include "features/sarvoz/presentation/SarvozBloc.h"
#include "features/updater/data/UpdaterDatasourceImpl.h"
#include "features/updater/data/UpdaterRepositoryImpl.h"
#include "features/updater/domain/GetUpdaterData.h"
#include "platform/AudioPlaybackService.h"
#include "platform/ConnectivityWatcher.h"
#include "platform/DeviceInfo.h"
#include "platform/PlatformServices.h"
#include "platform/UrlLauncher.h"
#include "platform/UuidGenerator.h"
#include "platform/WindowFrameKit.h"
#include "routing/PageSwitcher.h"
#include "utils/FileService.h"

namespace {

// Platform services and process-wide singletons are owned elsewhere; the registry only
// hands them out.
template <typename T>
std::shared_ptr<T> unowned(T* instance) {
    // The empty deleter keeps the registry from destroying the object when the last shared_ptr
    // goes. The real owner must therefore keep the instance alive for as long as anyone can get it
    // from the registry.
    return std::shared_ptr<T>(instance, [](T*) {});
}

// The player's errors go to the error reporter, which is registered after the player.
PlayerBloc::ErrorReporter playerErrorReporter(ServiceLocator& registry) {
    // Holds the registry by reference and looks the reporter up on each call, not when the player
    // is built, because the reporter has no entry at that time. The registry must outlive the
    // player that keeps this function.
    return [&registry](QString error, QString url, QString extra) {
        // An error raised before the reporter is registered is dropped.
        if (!registry.isRegistered<TgLogDataSource>())
            return;
        TgLogDataSource& reporter = registry.get<TgLogDataSource>();
        reporter.addLog(reporter.record(std::move(error), QStringLiteral("player_bloc"),
                                        QStringLiteral("Started"), std::move(url), std::move(extra),
                                        ErrorHooks::currentStackTrace()));
    };
}

}  // namespace

// The order of the calls matters wherever an entry is eager; check the chain behind each eager
// factory before moving a line. Factories capture the registry by reference, so it must stay in
// place for as long as lazy entries can still be requested.
void setUpLocator(ServiceLocator& registry, const PlatformServices& platform) {
    registry.registerLazy<FileService>([] { return unowned(&FileService::instance()); });
    registry.registerLazy<ApiService>([] { return std::make_shared<ApiService>(); });
    // Building the download queue also builds ApiService and FileService if nothing has requested
    // them yet.
    registry.registerLazy<DownloadBloc>([&registry] {
        return std::make_shared<DownloadBloc>(registry.get<ApiService>(),
                                              registry.get<FileService>());
    });
    // Without an audio service neither the service nor the player is registered, so code that
    // wants the player has to allow for its absence.
    if (platform.audioPlayback) {
        // The pointer is copied into the lambda because a lazy factory may run after this function
        // has returned, when the `platform` reference may no longer be valid.
        registry.registerLazy<AudioPlaybackService>(
            [audio = platform.audioPlayback] { return unowned(audio); });
        // The player asks the download queue for the next track while one plays.
        registry.registerEager<PlayerBloc>([&registry] {
            // The player is eager, so this request builds the lazy download queue during setup.
            DownloadBloc& downloads = registry.get<DownloadBloc>();
            // Hands the player a plain function instead of the queue itself. It holds the queue by
            // reference, so the queue must live as long as the player can call it.
            auto downloadNext = [&downloads](qint64 bookId, QString url, qint64 fileSize) {
                downloads.add(download_event::CheckAndDownload{bookId, std::move(url), fileSize});
            };
            return std::make_shared<PlayerBloc>(registry.get<AudioPlaybackService>(),
                                                SystemClock::instance(), std::move(downloadNext),
                                                playerErrorReporter(registry));
        });
    }
    registry.registerEager<NavigationBloc>(
        [] { return std::make_shared<NavigationBloc>(nullptr); });
    // The featured-author section: its database handle is opened by SarvozBloc's start event.
    registry.registerEager<AboutSarvozDataSource>(
        [] { return std::make_shared<AboutSarvozDataSource>(); });
    registry.registerEager<AboutSarvozRepositoryImpl>([&registry] {
        return std::make_shared<AboutSarvozRepositoryImpl>(registry.get<AboutSarvozDataSource>());
    });
    registry.registerEager<SarvozBloc>([&registry] {
        return std::make_shared<SarvozBloc>(registry.get<AboutSarvozRepositoryImpl>());
    });
    // First of several lazy chains with the same shape: a remote source on top of ApiService, then
    // a repository on top of the source. Requesting the upper entry builds the lower ones.
    registry.registerLazy<BookRemoteDataSource>(
        [&registry] { return std::make_shared<BookRemoteDataSource>(registry.get<ApiService>()); });
    registry.registerLazy<BookRepository>([&registry] {
        return std::make_shared<BookRepository>(registry.get<BookRemoteDataSource>());
    });
    // The e-book downloads of the whole program; the book pages' buttons join them.
    registry.registerLazy<BookTransfers>([&registry] {
        return std::make_shared<BookTransfers>(registry.get<BookRepository>(),
                                               registry.get<ApiService>(),
                                               registry.get<FileService>());
    });
    // Names AudioLocalDataSource, which is registered further down. That works because nothing
    // requests this entry before SearchBloc does, and by then both are in the registry.
    registry.registerLazy<BookLocalDataSource>([&registry] {
        return std::make_shared<BookLocalDataSource>(HiveBoxes::bookBox(),
                                                     registry.get<AudioLocalDataSource>());
    });
    registry.registerLazy<AuthorDataSource>(
        [&registry] { return std::make_shared<AuthorDataSource>(registry.get<ApiService>()); });
    registry.registerLazy<AuthorRepositoryImpl>([&registry] {
        return std::make_shared<AuthorRepositoryImpl>(registry.get<AuthorDataSource>());
    });
    // The featured-author section's page switcher: its main page and one sub-page.
    registry.registerLazy<PageSwitcher>([] { return std::make_shared<PageSwitcher>(2); });
    registry.registerLazy<AuthDataSource>(
        [&registry] { return std::make_shared<AuthDataSource>(registry.get<ApiService>()); });
    registry.registerLazy<AuthRepositoryImpl>([&registry] {
        return std::make_shared<AuthRepositoryImpl>(registry.get<AuthDataSource>());
    });
    registry.registerLazy<PaymentsRemoteDataSource>([&registry] {
        return std::make_shared<PaymentsRemoteDataSource>(registry.get<ApiService>());
    });
    registry.registerLazy<PaymentsRepository>([&registry] {
        return std::make_shared<PaymentsRepository>(registry.get<PaymentsRemoteDataSource>());
    });
    // The boxes are fetched when the factory runs, not when it is registered.
    registry.registerLazy<AudioLocalDataSource>([] {
        return std::make_shared<AudioLocalDataSource>(HiveBoxes::audioBox(),
                                                      HiveBoxes::audioItemsBox());
    });
    registry.registerLazy<AudioRemoteDataSource>([&registry] {
        return std::make_shared<AudioRemoteDataSource>(registry.get<ApiService>());
    });
    // Joins the remote and local audio sources with the local book source; being lazy, it builds
    // whichever of them do not exist yet.
    registry.registerLazy<AudioBloc>([&registry] {
        return std::make_shared<AudioBloc>(registry.get<AudioRemoteDataSource>(),
                                           registry.get<AudioLocalDataSource>(),
                                           registry.get<BookLocalDataSource>());
    });
    // Eager, so it builds BookLocalDataSource at once and, through it, AudioLocalDataSource. The
    // book, audio and audio item boxes are therefore requested during setup and must be usable
    // before setUpLocator() is called. Moving this line above either of those two entries would
    // break the chain.
    registry.registerEager<SearchBloc>(
        [&registry] { return std::make_shared<SearchBloc>(registry.get<BookLocalDataSource>()); });
    registry.registerLazy<AuthorLocalDataSource>(
        [] { return std::make_shared<AuthorLocalDataSource>(); });
    if (platform.connectivityWatcher) {
        // Enters an object that already exists, so no factory is involved; the caller's pointer
        // stays the owner.
        registry.registerInstance<ConnectivityWatcher>(unowned(platform.connectivityWatcher));
    }
    // Being eager, this builds ApiService at the latest here, even when there is no player to have
    // requested it earlier. Settings that ApiService needs at construction must be in place before
    // setup starts.
    registry.registerEager<NetworkDataSource>(
        [&registry] { return std::make_shared<NetworkDataSource>(registry.get<ApiService>()); });
    registry.registerEager<NetworkRepositoryImpl>([&registry] {
        return std::make_shared<NetworkRepositoryImpl>(registry.get<NetworkDataSource>());
    });
    registry.registerLazy<SearchTextController>(
        [] { return std::make_shared<SearchTextController>(nullptr); });
    registry.registerEager<SearchFocusNode>(
        [] { return std::make_shared<SearchFocusNode>(nullptr); });
    // From here on the player's error function finds a reporter; until this line it returns
    // without doing anything.
    registry.registerEager<TgLogDataSource>(
        [&registry] { return std::make_shared<TgLogDataSource>(registry.get<ApiService>()); });
    registry.registerLazy<GetPayments>(
        [&registry] { return std::make_shared<GetPayments>(registry.get<PaymentsRepository>()); });
    // Registered under PaymentsBloc although the object built is a PaymentChecks, so callers
    // request it by the PaymentsBloc type.
    registry.registerLazy<PaymentsBloc>([&registry] {
        // PurchaseUseCase has no entry of its own; it is made in place from the same
        // PaymentsRepository entry that GetPayments uses.
        return std::make_shared<PaymentChecks>(
            registry.get<GetPayments>(), PurchaseUseCase(registry.get<PaymentsRepository>()),
            registry.get<BookLocalDataSource>(), SystemClock::instance());
    });
    // The update button's version check.
    registry.registerLazy<UpdaterDatasourceImpl>([&registry] {
        return std::make_shared<UpdaterDatasourceImpl>(registry.get<ApiService>());
    });
    registry.registerLazy<UpdaterRepositoryImpl>([&registry] {
        return std::make_shared<UpdaterRepositoryImpl>(registry.get<UpdaterDatasourceImpl>());
    });
    // Top of the updater chain: the first request builds the repository, its data source and, if
    // needed, ApiService.
    registry.registerLazy<GetUpdaterData>([&registry] {
        return std::make_shared<GetUpdaterData>(registry.get<UpdaterRepositoryImpl>());
    });
    // This and the entries below exist only where the platform supplies the object, so code that
    // uses them must cope with a missing entry.
    if (platform.urlLauncher)
        registry.registerInstance<UrlLauncher>(unowned(platform.urlLauncher));
    if (platform.uuidGenerator) {
        registry.registerInstance<UuidGenerator>(unowned(platform.uuidGenerator));
    }
    if (platform.deviceInfo)
        registry.registerInstance<DeviceInfo>(unowned(platform.deviceInfo));
    if (platform.windowFrameKit) {
        registry.registerInstance<WindowFrameKit>(unowned(platform.windowFrameKit));
    }
}
