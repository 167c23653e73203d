/*
 * Builds the application-wide objects and wires them together. The constructor takes or creates
 * the state machines, then the shell objects, then attaches the listeners; install hands the
 * results to a QML engine, and start sends the first events. Machines whose services are not
 * registered stay null, so their uses here are guarded. The registry is kept by reference and
 * asked again after construction, so it must outlive the root.
 */
#include "main/AppRoot.h"

#include <QQmlEngine>

#include "core/LogCategories.h"
#include "core/data/ApiService.h"
#include "core/data/AppConfig.h"
#include "core/data/GuardedNetworkAccessFactory.h"
#include "core/data/HostRule.h"
#include "core/data/ServiceLocator.h"
#include "core/errors/ErrorHooks.h"
#include "core/extensions/TextConverter.h"
#include "core/qml/EngineObjects.h"
#include "core/storage/AppPref.h"
#include "core/theme/AppTheme.h"
#include "core/theme/ThemeBloc.h"
#include "features/audio/data/AudioLocalDataSource.h"
#include "features/audio/presentation/AudioBloc.h"
#include "features/audio/presentation/PlayerBloc.h"
#include "features/auth/data/AuthRepositoryImpl.h"
#include "features/auth/presentation/AuthBloc.h"
#include "features/books/data/BookRepository.h"
#include "features/books/presentation/BookBloc.h"
#include "features/books/presentation/BookPageRouter.h"
#include "features/books/presentation/BookTransfers.h"
#include "features/books/presentation/SearchBloc.h"
#include "features/common/data/BookLocalDataSource.h"
#include "features/common/data/NetworkRepositoryImpl.h"
#include "features/common/presentation/AppImageLoader.h"
#include "features/common/presentation/AppImageProvider.h"
#include "features/common/presentation/AppSnackBar.h"
#include "features/common/presentation/AssetImageProvider.h"
#include "features/common/presentation/DownloadBloc.h"
#include "features/common/presentation/NetworkBloc.h"
#include "features/common/presentation/SvgIconProvider.h"
#include "features/navigator/presentation/HeaderSearch.h"
#include "features/navigator/presentation/NavigationBarModel.h"
#include "features/navigator/presentation/NavigationBloc.h"
#include "features/navigator/presentation/SearchFocusNode.h"
#include "features/navigator/presentation/SearchTextController.h"
#include "features/payments/presentation/PaymentChecks.h"
#include "features/payments/presentation/PaymentsBloc.h"
#include "features/reading/presentation/ReadingTextFormatter.h"
#include "features/sarvoz/presentation/SarvozBloc.h"
#include "features/settings/presentation/LanguageSwitch.h"
#include "features/shop/presentation/ShoppingBloc.h"
#include "main/WindowControls.h"
#include "platform/ConnectivityWatcher.h"
#include "platform/UrlLauncher.h"
#include "platform/UuidGenerator.h"
#include "routing/AppNavigator.h"
#include "routing/PageSwitcher.h"
#include "services/DeviceInfoService.h"
#include "utils/FileService.h"
#include "utils/Localization.h"

AppRoot::AppRoot(ServiceLocator& registry, WindowControls* windowControls, QObject* parent)
    : QObject(parent), registry_(registry), windowControls_(windowControls) {
    // The order matters: HeaderSearch is built over navigationBloc_ and searchBloc_, and the
    // sign-in listener uses navigationBar_, so the machines come first, the shell objects second
    // and the listeners last.
    createStateMachines();
    createShellObjects();
    listenToNetwork();
    listenToSignIn();
}

AppRoot::~AppRoot() = default;

// Gives the address of the registered T, or null when there is none. The root takes no ownership
// of what it gets this way.
template <typename T>
T* AppRoot::fromRegistry() {
    return registry_.isRegistered<T>() ? &registry_.get<T>() : nullptr;
}

void AppRoot::createStateMachines() {
    themeBloc_ = new ThemeBloc(this);
    theme_ = new AppTheme(this);
    // Changes of the bloc's state reach the theme here with the second argument true, while start
    // sets the first theme with false.
    connect(themeBloc_, &ThemeBloc::stateChanged, this,
            [this] { theme_->setNight(themeBloc_->night(), true); });

    // The shell cannot do without this one, as HeaderSearch takes it by reference, so a missing
    // entry is replaced by the root's own.
    navigationBloc_ = fromRegistry<NavigationBloc>();
    if (navigationBloc_ == nullptr)
        navigationBloc_ = new NavigationBloc(this);
    searchBloc_ = fromRegistry<SearchBloc>();
    sarvozBloc_ = fromRegistry<SarvozBloc>();
    playerBloc_ = fromRegistry<PlayerBloc>();
    audioBloc_ = fromRegistry<AudioBloc>();
    downloadBloc_ = fromRegistry<DownloadBloc>();

    // Both the watcher and the repository are needed; with either missing networkBloc_ stays null
    // and listenToNetwork does nothing.
    if (auto* watcher = fromRegistry<ConnectivityWatcher>()) {
        if (auto* network = fromRegistry<NetworkRepositoryImpl>())
            networkBloc_ = new NetworkBloc(*watcher, NetworkCheckingUseCase(*network), this);
    }
    if (auto* auth = fromRegistry<AuthRepositoryImpl>()) {
        AuthBlocEnvironment environment;
        environment.appVersion = [] { return DeviceInfoService::instance().versionText(); };
        environment.uuidGenerator = fromRegistry<UuidGenerator>();
        environment.urlLauncher = fromRegistry<UrlLauncher>();
        environment.clock = fromRegistry<Clock>();  // a test's virtual clock; else the system's
        authBloc_ = new AuthBloc(*auth, environment, this);
    }
    auto* books = fromRegistry<BookRepository>();
    auto* store = fromRegistry<BookLocalDataSource>();
    // The shop needs only these two services, while the book machine also needs the audio store,
    // so shoppingBloc_ can exist without bookBloc_.
    if (books != nullptr && store != nullptr) {
        if (auto* audio = fromRegistry<AudioLocalDataSource>()) {
            bookBloc_ =
                new BookBloc(*books, *store, *audio, QStringLiteral("book"), PageType::none, this);
        }
        shoppingBloc_ = new ShoppingBloc(*books, *store, this);
    }
    bookTransfers_ = fromRegistry<BookTransfers>();
    // A registered BookTransfers wins. Otherwise one is built if both the book repository and the
    // ApiService are there; a missing FileService is no obstacle, as its singleton takes its
    // place.
    if (bookTransfers_ == nullptr && books != nullptr) {
        if (auto* api = fromRegistry<ApiService>()) {
            auto* files = fromRegistry<FileService>();
            bookTransfers_ =
                new BookTransfers(*books, *api, files ? *files : FileService::instance(), this);
        }
    }
    // The router works over bookBloc_, so this step must follow its creation. Without a registered
    // PaymentsBloc bookPage_ stays null.
    if (bookBloc_ != nullptr) {
        if (auto* payments = fromRegistry<PaymentsBloc>())
            bookPage_ = new BookPageRouter(*bookBloc_, *payments, this);
    }
}

void AppRoot::createShellObjects() {
    navigationBar_ = new NavigationBarModel(this);
    searchText_ = fromRegistry<SearchTextController>();
    if (searchText_ == nullptr)
        searchText_ = new SearchTextController(this);
    searchFocus_ = fromRegistry<SearchFocusNode>();
    if (searchFocus_ == nullptr)
        searchFocus_ = new SearchFocusNode(this);
    sarvozPages_ = fromRegistry<PageSwitcher>();
    if (sarvozPages_ == nullptr)
        sarvozPages_ = new PageSwitcher(2, this);
    // Of these arguments only searchBloc_ may be null: navigationBloc_ was filled in by
    // createStateMachines and the other three just above.
    headerSearch_ = new HeaderSearch(*navigationBloc_, *searchText_, *searchFocus_, searchBloc_,
                                     sarvozPages_, this);
    if (sarvozBloc_) {
        // The bloc is also the connection's context object, so Qt drops the connection when the
        // bloc is destroyed and the captured pointer is not used after that.
        connect(headerSearch_, &HeaderSearch::sarvozAllBooksRequested, sarvozBloc_,
                [bloc = sarvozBloc_] { bloc->changePage(SarvozPageEnum::allBooks); });
    }
    languageSwitch_ = new LanguageSwitch(this);
    textConverter_ = new TextConverter(this);
    readingTexts_ = new ReadingTextFormatter(this);

    AppImageLoader::Downloader download;
    // The loader gets a function instead of the service, so it can be built without a network
    // client; each download then ends as a Left with status 0. With a client, the service is
    // looked up at each call.
    if (registry_.isRegistered<ApiService>()) {
        download = [this](QString url) { return registry_.get<ApiService>().download(url); };
    } else {
        download = [](QString) -> QCoro::Task<Either<ServerFailure, QByteArray>> {
            co_return Left(ServerFailure{0, QStringLiteral("no network client")});
        };
    }
    imageLoader_ = new AppImageLoader(FileService::instance().imageCacheDirectory(),
                                      std::move(download), this);
}

void AppRoot::listenToNetwork() {
    if (networkBloc_ == nullptr)
        return;
    networkBloc_->listen([](const NetworkState& previous, const NetworkState& current) {
        // Only the step from connected to disconnected shows the toast, so further states that are
        // still offline do not repeat it.
        if (previous.isConnected && !current.isConnected)
            AppSnackBar::instance().showFailure(trKey("toast.no_internet"));
    });
}

void AppRoot::listenToSignIn() {
    if (authBloc_ == nullptr)
        return;
    authBloc_->listen([this](const AuthState& previous, const AuthState& current) {
        // The bar is updated before the status test, because the user record can change while the
        // status stays the same. What follows the early return runs only on a change of status.
        navigationBar_->setSignedIn(current.user.has_value());
        navigationBar_->setSpecialAccount(current.user && current.user->isSpecial());
        if (previous.authenticationStatus == current.authenticationStatus)
            return;
        // Signing out (or deleting the account) stops the audiobook and empties the player.
        if (playerBloc_ && current.authenticationStatus == AuthenticationStatus::unauthenticated)
            playerBloc_->add(player_event::Stop{});
        if (shoppingBloc_)
            shoppingBloc_->start(false);
        // The catalogue list was started with the program; the session restored from the store
        // at start needs no second fetch, a later sign-in or sign-out does.
        const bool restoredAtStart = previous == AuthState{};
        if (bookBloc_ && !restoredAtStart)
            bookBloc_->start();
    });
}

// Call this before the root screen is loaded: QML resolves imports and sets up its network access
// while loading, so the import path and the factory must be in place by then. Optional machines
// are passed on even when they are null.
void AppRoot::install(QQmlEngine& engine, ImageWarmUp* imageWarmUp) {
    GuardedNetworkAccessFactory::install(engine, HostRule(AppConfig::current().loopbackOnly));
    engine.addImportPath(kModuleImportPath);
    EngineObjects::provide(engine, this);
    EngineObjects::provide(engine, theme_);
    EngineObjects::provide(engine, themeBloc_);
    EngineObjects::provide(engine, navigationBloc_);
    EngineObjects::provide(engine, navigationBar_);
    EngineObjects::provide(engine, searchBloc_);
    EngineObjects::provide(engine, searchText_);
    EngineObjects::provide(engine, searchFocus_);
    EngineObjects::provide(engine, headerSearch_);
    EngineObjects::provide(engine, sarvozPages_);
    EngineObjects::provide(engine, networkBloc_);
    EngineObjects::provide(engine, authBloc_);
    EngineObjects::provide(engine, bookBloc_);
    EngineObjects::provide(engine, shoppingBloc_);
    EngineObjects::provide(engine, playerBloc_);
    EngineObjects::provide(engine, audioBloc_);
    EngineObjects::provide(engine, bookPage_);
    EngineObjects::provide(engine, downloadBloc_);
    EngineObjects::provide(engine, bookTransfers_);
    EngineObjects::provide(engine, sarvozBloc_);
    EngineObjects::provide(engine, languageSwitch_);
    EngineObjects::provide(engine, imageLoader_);
    EngineObjects::provide(engine, textConverter_);
    EngineObjects::provide(engine, readingTexts_);
    EngineObjects::provide(engine, &AppSnackBar::instance());
    EngineObjects::provide(engine, &AppNavigator::instance());
    EngineObjects::provide(engine, &Localization::instance());
    // The QPointer gives null when no controls were passed or they have been destroyed since.
    EngineObjects::provide(engine, windowControls_.data());
    EngineObjects::provide(engine, fromRegistry<BookLocalDataSource>());
    EngineObjects::provide(engine, fromRegistry<AudioLocalDataSource>());
    // The cast makes provide receive a PaymentChecks pointer instead of a PaymentsBloc one.
    if (registry_.isRegistered<PaymentsBloc>())
        EngineObjects::provide(engine, qobject_cast<PaymentChecks*>(fromRegistry<PaymentsBloc>()));
    // The engine takes ownership of its image providers, so they are created without a parent and
    // not kept here.
    engine.addImageProvider(SvgIconProvider::kProviderId, new SvgIconProvider(imageWarmUp));
    engine.addImageProvider(AssetImageProvider::kProviderId, new AssetImageProvider(imageWarmUp));
    engine.addImageProvider(AppImageProvider::kProviderId, new AppImageProvider(imageLoader_));
}

void AppRoot::start() {
    // The stored theme is on screen from the first frame; later changes blend over 200 ms.
    theme_->setNight(AppPref::getBool(AppPref::kIsNight), false);
    themeBloc_->load();
    // The sign-in listener was attached in the constructor, so it sees the state changes of this
    // check. The catalogue is started just below in any case, which is why that listener skips its
    // fetch for a session restored at start.
    if (authBloc_)
        authBloc_->checkUser();
    if (bookBloc_)
        bookBloc_->start();
    if (shoppingBloc_) {
        shoppingBloc_->start(false);
        shoppingBloc_->getPagination();
    }
    if (networkBloc_) {
        networkBloc_->listenConnection();
        networkBloc_->checkNetwork();
    }
    if (sarvozBloc_)
        sarvozBloc_->start();
}

QString AppRoot::appVersion() const {
    return DeviceInfoService::instance().versionText();
}

// EBOOK_SCREENSHOT is the main switch: without it the scene is empty even if its own variable is
// set, and the reader background and the screenshot sign-in, which both test the scene, stay off
// too.
QString AppRoot::screenshotScene() const {
    if (!qEnvironmentVariableIsSet("EBOOK_SCREENSHOT"))
        return {};
    return qEnvironmentVariable("EBOOK_SCREENSHOT_SCENE");
}

QString AppRoot::screenshotReaderBackground() const {
    if (screenshotScene().isEmpty())
        return {};
    return qEnvironmentVariable("EBOOK_SCREENSHOT_READER_BACKGROUND");
}

void AppRoot::signInForScreenshot() {
    if (authBloc_ == nullptr || screenshotScene().isEmpty())
        return;
    // The account in the environment is the simulator's demo account; it is never sent to
    // another server than a simulator on this machine.
    const QString api = AppConfig::current().apiBaseUrl;
    if (!AppConfig::isLoopback(api)) {
        qCWarning(lcRoot).noquote()
            << "The screenshot sign-in is only made against a local simulator, not" << api;
        return;
    }
    authBloc_->login(qEnvironmentVariable("EBOOK_SCREENSHOT_USER"),
                     qEnvironmentVariable("EBOOK_SCREENSHOT_PASSWORD"));
}

void AppRoot::back() {
    if (AppNavigator::instance().checkAndPop())
        return;
    // No null test is needed, since createShellObjects makes a PageSwitcher when the registry has
    // none.
    sarvozPages_->previousPage(200);
}

void AppRoot::chooseOnlySarvoz(bool onlySarvoz) {
    // An unchanged choice ends here, which spares both the write and the reload of the shop.
    if (onlySarvoz == AppPref::getBool(AppPref::kOnlySarvoz))
        return;
    // The task is not awaited, so nobody would see an exception from it; the coroutine therefore
    // handles its own errors and guards against the root going away.
    storeOnlySarvoz(onlySarvoz);
}

QCoro::Task<> AppRoot::storeOnlySarvoz(bool onlySarvoz) {
    QPointer<AppRoot> self(this);
    try {
        // The shop is restarted only after the write has finished. A failed write is reported and
        // leaves the shop as it was; that branch touches no member, so it needs no test of `self`.
        co_await AppPref::putBool(AppPref::kOnlySarvoz, onlySarvoz);
    } catch (const std::exception& error) {
        ErrorHooks::reportAsyncError(QString::fromUtf8(error.what()));
        co_return;
    }
    if (self && self->shoppingBloc_)
        self->shoppingBloc_->start(true);
}

bool AppRoot::openSitePath(const QString& path) {
    // Looked up at each call instead of being kept, so a launcher registered after the root was
    // built is found as well.
    auto* launcher = fromRegistry<UrlLauncher>();
    if (launcher == nullptr)
        return false;
    // The two texts are joined as they are, with no slash added between them.
    return launcher->open(QUrl(AppConfig::current().siteBaseUrl + path));
}
