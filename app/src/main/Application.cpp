#include "main/Application.h"

#include <QCoreApplication>
#include <QCoroSignal>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <exception>
#include <memory>

#include "core/LogCategories.h"
#include "core/data/Locator.h"
#include "core/data/ServiceLocator.h"
#include "core/storage/AppPref.h"
#include "core/storage/BoxStoreError.h"
#include "core/storage/HiveService.h"
#include "core/theme/AppTheme.h"
#include "core/theme/ThemeBloc.h"
#include "core/usecases/Clock.h"
#include "features/common/data/TgLogDataSource.h"
#include "features/common/presentation/AppSnackBar.h"
#include "features/common/presentation/AssetImageProvider.h"
#include "features/common/presentation/FontWarmUp.h"
#include "features/common/presentation/ImageWarmUp.h"
#include "features/common/presentation/SvgIconProvider.h"
#include "features/navigator/presentation/NavigationBloc.h"
#include "features/updater/data/LegacyCleanup.h"
#include "main/AppRoot.h"
#include "main/KeyTranslator.h"
#include "main/StartFailureWindow.h"
#include "main/WindowControls.h"
#include "platform/WindowFrameKit.h"
#include "services/DeviceInfoService.h"
#include "utils/DataFolderError.h"
#include "utils/FileService.h"
#include "utils/FolderPrivacy.h"
#include "utils/Localization.h"

namespace {
const QString kArabicFamily = QStringLiteral("Amiri");
const QString kArabicFontFile =
    QStringLiteral("/usr/share/fonts/opentype/fonts-hosny-amiri/Amiri-Regular.ttf");

// The start-up lists live with the program's other support files.
QString supportFile(const QString& name) {
    return QDir(FileService::instance().supportDirectory()).filePath(name);
}
}  // namespace

Application::Application(PlatformServices services, QObject* parent)
    : QObject(parent),
      services_(services),
      legacyCleanup_(std::make_unique<LegacyCleanup>(SystemClock::instance())) {}

Application::~Application() {
    waitForFontDatabase();
}

void Application::start() {
    // Sleeps still pending as the program quits end there, so that no waiting coroutine
    // outlives the event loop.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        SystemClock::instance().stop();
        waitForFontDatabase();
        if (imageWarmUp_)
            imageWarmUp_->stop();
    });
    startLoadingAhead();
    // Detached: the sequence continues on the event loop the host is about to run.
    QTimer::singleShot(0, this, [this] { runStartUpSequence(); });
}

void Application::startLoadingAhead() {
    // While this thread opens the stores, the engine's loader thread loads the root's screens
    // and a thread of its own fills the font database; the root is made as they finish. The
    // root's own component later takes the loaded types from the engine's cache.
    QQmlEngine* engine = services_.engine;
    engine->addImportPath(AppRoot::kModuleImportPath);
    rootAhead_ = new QQmlComponent(engine, AppRoot::kRootQmlUrl, QQmlComponent::Asynchronous, this);
    fontDatabaseAhead_ = std::thread([] { QFontDatabase::families(); });
}

void Application::waitForFontDatabase() {
    if (fontDatabaseAhead_.joinable())
        fontDatabaseAhead_.join();
}

void Application::startImageWarmUp() {
    imageWarmUp_ = std::make_unique<ImageWarmUp>(supportFile(QStringLiteral("start-up-pictures")));
    imageWarmUp_->addProvider(SvgIconProvider::kProviderId, &SvgIconProvider::draw);
    imageWarmUp_->addProvider(AssetImageProvider::kProviderId, &AssetImageProvider::draw);
    imageWarmUp_->start();
}

QCoro::Task<bool> Application::warmUpFonts() {
    fontWarmUp_ = std::make_unique<FontWarmUp>(supportFile(QStringLiteral("start-up-fonts")));
    co_return co_await fontWarmUp_->warmUp(SystemClock::instance());
}

void Application::recordFontsAfterFirstFrame() {
    // The frame may be reported by the render thread; the items are read on this one.
    const auto once =
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection);
    connect(
        services_.window, &QQuickWindow::frameSwapped, this,
        [this] {
            if (root_ && fontWarmUp_)
                fontWarmUp_->record(root_);
        },
        once);
}

QCoro::Task<> Application::runStartUpSequence() {
    try {
        FileService& files = FileService::instance();
        co_await files.init();
        // A few small files, made private before they are read and rewritten (a rewrite keeps
        // the permissions it finds).
        makePrivate(files.supportDirectory());
        startImageWarmUp();
        co_await HiveService::init(files.storeDirectory(), *services_.credentialStore);
        setUpLocator(ServiceLocator::global(), services_);
        Localization::instance().init(services_.localePreference);
        applyStartLocaleOverride();
        DeviceInfoService::instance().setDeviceInfo(services_.deviceInfo);
        DeviceInfoService::instance().init();
        countThisStart();  // not awaited
        legacyCleanup_->closeAppAndDelete();
        installErrorHooks();
        registerFonts();
        // The root's blocs start now: their first work (the catalogue's lists) runs on the event
        // loop while the fonts load and the loader thread finishes the screens' types.
        startApplicationRoot();
        // False when the program ends meanwhile; nothing is left to start then.
        const bool fontsWarmedUp = co_await warmUpFonts();
        if (!fontsWarmedUp)
            co_return;
        co_await waitForRootTypes();
        registerWindowReadyAction();
        if (!mountApplicationRoot()) {
            failStartUp({StartFailure::Reason::other,
                         {},
                         QStringLiteral("the application root could not be created")});
            co_return;
        }
    } catch (const DataFolderError& error) {
        const bool noHome = error.kind() == DataFolderError::Kind::noHomeFolder;
        failStartUp({noHome ? StartFailure::Reason::noHomeFolder : StartFailure::Reason::dataFolder,
                     error.folder(), QString::fromUtf8(error.what())});
    } catch (const BoxStoreError& error) {
        failStartUp({StartFailure::Reason::storeFolder, FileService::instance().storeDirectory(),
                     error.message()});
    } catch (const std::exception& error) {
        failStartUp({StartFailure::Reason::other, {}, QString::fromUtf8(error.what())});
    }
}

void Application::applyStartLocaleOverride() {
    // For screenshots of a chosen language; shown for this run only, never saved.
    const QString locale = qEnvironmentVariable("EBOOK_START_LOCALE");
    if (!locale.isEmpty())
        Localization::instance().showLocale(locale);
}

QCoro::Task<> Application::countThisStart() {
    co_await AppPref::setCounter();
    qCInfo(lcStartUp) << "start number" << AppPref::counter();
}

void Application::installErrorHooks() {
    ServiceLocator::global().get<TgLogDataSource>().installProcessHooks();
}

void Application::registerWindowReadyAction() {
    // Qt draws no frame into a hidden window, so "ready" is the moment the root has been
    // created and laid out: the window is then shown and maximised with its content in place.
    WindowFrameKit* frameKit = services_.windowFrameKit;
    QTimer::singleShot(0, this, [this, frameKit] {
        if (!root_)
            return;
        reportFirstFrameWhenAsked();
        recordFontsAfterFirstFrame();
        makeDataPrivateAfterFirstFrame();
        frameKit->setReadyToShow();
        frameKit->show();
        tellWhenSettingsAreTemporary();
        if (qEnvironmentVariableIsSet("EBOOK_SCREENSHOT")) {
            takeScreenshotWhenAsked();  // keeps a fixed size for a stable picture
            return;
        }
        frameKit->maximize();
    });
}

void Application::tellWhenSettingsAreTemporary() {
    // The credential store could not be used: the user learns why the settings look reset and
    // that changes of this run are not kept.
    if (HiveService::settingsAreTemporary())
        AppSnackBar::instance().showFailure(trKey("toast.settings_unavailable"));
}

void Application::reportFirstFrameWhenAsked() {
    // For the start-up benchmark: "first-frame" on standard output once the first frame of the
    // home screen has been drawn; with the value "exit" the program then ends.
    const QString mode = qEnvironmentVariable("EBOOK_REPORT_FIRST_FRAME");
    if (mode.isEmpty())
        return;
    // Printed in the signal itself, the moment the frame is out, before anything the frame
    // set off on the event loop runs (the signal may come from the render thread).
    auto reported = std::make_shared<std::atomic_bool>(false);
    connect(
        services_.window, &QQuickWindow::frameSwapped, this,
        [reported, mode] {
            if (reported->exchange(true))
                return;
            std::fputs("first-frame\n", stdout);
            std::fflush(stdout);
            if (mode == QStringLiteral("exit"))
                QMetaObject::invokeMethod(
                    qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

void Application::makeDataPrivateAfterFirstFrame() {
    // Folders and files an earlier version left readable by others become the user's alone
    // (what this run writes is private already). A pool thread walks the data folder once the
    // first frame is out, so that the start does not wait for a large library of books and
    // tracks.
    const QString data = FileService::instance().getInitialDirectory();
    const auto once =
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection);
    connect(
        services_.window, &QQuickWindow::frameSwapped, this,
        [data] { QThreadPool::globalInstance()->start([data] { makePrivate(data); }); }, once);
}

void Application::makePrivate(const QString& folder) {
    if (folder.isEmpty())
        return;
    const FolderPrivacy::Result result = FolderPrivacy::restrict(folder);
    if (result.changed > 0)
        qCInfo(lcFiles).noquote() << "made" << result.changed << "of" << result.checked
                                  << "entries of" << folder << "private to the user";
    if (result.failed > 0)
        qCWarning(lcFiles).noquote()
            << "could not make" << result.failed << "entries of" << folder << "private to the user";
}

void Application::registerFonts() {
    waitForFontDatabase();
    QFont font(QStringLiteral("Inter"));
    font.setPixelSize(14);
    QGuiApplication::setFont(font);
    // Arabic passages of the books are set in "MeQuran", which stands for Amiri. The font is
    // added from its file only when the system does not know it already: an added font makes
    // every window lay out all its text anew, with every font loaded again.
    QString arabicFamily = kArabicFamily;
    if (!QFontDatabase::hasFamily(arabicFamily)) {
        const int id = QFontDatabase::addApplicationFont(kArabicFontFile);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty())
            return;
        arabicFamily = families.first();
    }
    QFont::insertSubstitution(QStringLiteral("MeQuran"), arabicFamily);
}

void Application::installTranslator(QQmlEngine* engine) {
    auto* translator = new KeyTranslator(this);
    QCoreApplication::installTranslator(translator);
    connect(&Localization::instance(), &Localization::localeChanged, engine,
            &QQmlEngine::retranslate);
}

void Application::applyStartPageAndTheme() {
    // For screenshots of a chosen page and theme (scripts/screenshot); the user's stored
    // choices are left alone.
    bool isNumber = false;
    const int page = qEnvironmentVariableIntValue("EBOOK_START_PAGE", &isNumber);
    if (isNumber)
        appRoot_->navigationBloc().select(page);
    const QString theme = qEnvironmentVariable("EBOOK_START_THEME");
    if (!theme.isEmpty()) {
        const bool night = theme == QStringLiteral("dark");
        // In place from the first frame, as the stored theme is: a screenshot taken on a busy
        // machine never catches the blend from the stored theme.
        appRoot_->theme().setNight(night, false);
        appRoot_->themeBloc().show(night);
    }
}

void Application::startApplicationRoot() {
    QQmlEngine* engine = services_.engine;
    // Objects made asynchronously (the delegates lists keep ready beyond their view) are made
    // in the window's idle time between frames, as with an engine that makes its own window.
    if (engine->incubationController() == nullptr)
        engine->setIncubationController(services_.window->incubationController());
    installTranslator(engine);
    windowControls_ = new WindowControls(services_.windowFrameKit, services_.window, this);
    appRoot_ = new AppRoot(ServiceLocator::global(), windowControls_, this);
    appRoot_->install(*engine, imageWarmUp_.get());
    appRoot_->start();
    applyStartPageAndTheme();
}

QCoro::Task<> Application::waitForRootTypes() {
    // The event loop runs meanwhile: the loader thread waits on this thread for each Qt Quick
    // plug-in it loads, and the blocs started above do their first work.
    while (rootAhead_ && rootAhead_->isLoading())
        co_await qCoro(rootAhead_.data(), &QQmlComponent::statusChanged);
}

bool Application::mountApplicationRoot() {
    QQmlEngine* engine = services_.engine;
    QQmlComponent component(engine, AppRoot::kRootQmlUrl);
    if (component.isError()) {
        qCCritical(lcStartUp).noquote() << component.errorString();
        return false;
    }
    QObject* object = component.create();
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item == nullptr) {
        qCCritical(lcStartUp).noquote() << component.errorString();
        delete object;
        return false;
    }
    QQuickItem* content = services_.window->contentItem();
    item->setParentItem(content);
    item->setParent(services_.window);
    // The root fills the window.
    auto fit = [item, content] {
        item->setWidth(content->width());
        item->setHeight(content->height());
    };
    connect(content, &QQuickItem::widthChanged, item, fit);
    connect(content, &QQuickItem::heightChanged, item, fit);
    fit();
    root_ = item;
    delete rootAhead_;
    if (imageWarmUp_)
        imageWarmUp_->finish();
    return true;
}

QSize Application::screenshotSize(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral(R"(^(\d{3,5})x(\d{3,5})$)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) {
        if (!text.isEmpty())
            qCWarning(lcStartUp) << "the screenshot size is not WxH:" << text;
        return {};
    }
    return {match.captured(1).toInt(), match.captured(2).toInt()};
}

void Application::takeScreenshotWhenAsked() {
    // Test and documentation aid: render the first frames, save them as PNG and close the
    // window the way the title bar's close button does (the program then ends with 0).
    const QString path = qEnvironmentVariable("EBOOK_SCREENSHOT");
    QQuickWindow* window = services_.window;
    WindowFrameKit* frameKit = services_.windowFrameKit;
    const int delayMs = qEnvironmentVariableIntValue("EBOOK_SCREENSHOT_DELAY_MS");
    // EBOOK_SCREENSHOT_SIZE=WxH draws the window at another size than the start's 1280 x 720.
    const QSize size = screenshotSize(qEnvironmentVariable("EBOOK_SCREENSHOT_SIZE"));
    if (size.isValid())
        window->resize(size);
    QTimer::singleShot(delayMs > 0 ? delayMs : 500, window, [window, frameKit, path] {
        const QImage image = window->grabWindow();
        if (image.isNull() || !image.save(path)) {
            qCCritical(lcStartUp) << "could not save the screenshot to" << path;
            QCoreApplication::exit(1);
            return;
        }
        frameKit->close();
    });
}

void Application::failStartUp(const StartFailure& failure) {
    // The program ends with exit code 1 once the user has closed the window that says why.
    if (!StartFailureWindow::showThenExitWhenClosed(*services_.engine, Localization::instance(),
                                                    services_.localePreference, failure, this))
        QCoreApplication::exit(1);
}
