#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <memory>

#include "core/qml/EngineObjects.h"

class AppImageLoader;
class AppTheme;
class AudioBloc;
class AuthBloc;
class BookBloc;
class BookPageRouter;
class BookTransfers;
class DownloadBloc;
class HeaderSearch;
class ImageWarmUp;
class LanguageSwitch;
class NavigationBarModel;
class NavigationBloc;
class NetworkBloc;
class PageSwitcher;
class SarvozBloc;
class PlayerBloc;
class QQmlEngine;
class ReadingTextFormatter;
class SearchBloc;
class SearchFocusNode;
class SearchTextController;
class ServiceLocator;
class ShoppingBloc;
class TextConverter;
class ThemeBloc;
class WindowControls;

// The C++ half of the application root: the application-wide state machines with their first
// events, the two listeners (a lost connection shows "toast.no_internet"; a change of the
// sign-in status reloads the shop for the new user) and everything the screens bind to.
//
// Entries of the registry are taken from it; the machines the root owns are created here.
// A machine whose services are not registered (tests register only what they need) is left
// out, and the screens see null in its place.
class AppRoot : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ApplicationRoot)
    QML_SINGLETON
    Q_PROPERTY(QString appVersion READ appVersion CONSTANT)
    // A pop-up or session state to show for a screenshot (EBOOK_SCREENSHOT_SCENE), else empty.
    Q_PROPERTY(QString screenshotScene READ screenshotScene CONSTANT)
    // The reader's paper for a reader screenshot (EBOOK_SCREENSHOT_READER_BACKGROUND), else empty.
    Q_PROPERTY(QString screenshotReaderBackground READ screenshotReaderBackground CONSTANT)

public:
    // The application root of the screens of `engine`.
    static AppRoot* create(QQmlEngine* engine, QJSEngine*) {
        return EngineObjects::get<AppRoot>(engine);
    }

    // The root screen, in the module Varaqon.Shell.
    static inline const QUrl kRootQmlUrl{QStringLiteral("qrc:/qt/qml/Varaqon/Shell/AppRoot.qml")};
    // Where the screens' modules are compiled into the library.
    static inline const QString kModuleImportPath{QStringLiteral("qrc:/qt/qml")};

    explicit AppRoot(ServiceLocator& registry, WindowControls* windowControls = nullptr,
                     QObject* parent = nullptr);
    ~AppRoot() override;

    // Gives the root's objects to the screens of `engine` (they reach them as the singletons
    // of the module Varaqon.Core), with the icon and network image providers, and guards the
    // engine's own network access (GuardedNetworkAccessFactory). The icon and picture
    // providers take what `imageWarmUp` drew ahead, if given.
    void install(QQmlEngine& engine, ImageWarmUp* imageWarmUp = nullptr);
    // Sends the first events of the application-wide state machines.
    void start();

    QString appVersion() const;
    QString screenshotScene() const;
    QString screenshotReaderBackground() const;
    // Signs in with the account named by EBOOK_SCREENSHOT_USER and EBOOK_SCREENSHOT_PASSWORD
    // (the simulator's demo account), so that screenshots can show the signed-in shell.
    Q_INVOKABLE void signInForScreenshot();

    // The back shortcut: closes the top route or dialog, else shows the featured-author
    // section's previous page.
    Q_INVOKABLE void back();
    // The shop restriction dialog's choice: stored when it differs, and the shop recomputed.
    Q_INVOKABLE void chooseOnlySarvoz(bool onlySarvoz);
    // Opens a path of the shop's web site in the browser; false when it cannot be opened.
    Q_INVOKABLE bool openSitePath(const QString& path);

    ThemeBloc& themeBloc() { return *themeBloc_; }
    AppTheme& theme() { return *theme_; }
    NavigationBloc& navigationBloc() { return *navigationBloc_; }
    NavigationBarModel& navigationBar() { return *navigationBar_; }
    SearchTextController& searchText() { return *searchText_; }
    SearchFocusNode& searchFocus() { return *searchFocus_; }
    HeaderSearch& headerSearch() { return *headerSearch_; }
    PageSwitcher& sarvozPages() { return *sarvozPages_; }
    AppImageLoader& imageLoader() { return *imageLoader_; }
    SearchBloc* searchBloc() const { return searchBloc_; }
    NetworkBloc* networkBloc() const { return networkBloc_; }
    AuthBloc* authBloc() const { return authBloc_; }
    BookBloc* bookBloc() const { return bookBloc_; }
    ShoppingBloc* shoppingBloc() const { return shoppingBloc_; }
    SarvozBloc* sarvozBloc() const { return sarvozBloc_; }
    PlayerBloc* playerBloc() const { return playerBloc_; }
    AudioBloc* audioBloc() const { return audioBloc_; }
    BookPageRouter* bookPage() const { return bookPage_; }
    DownloadBloc* downloadBloc() const { return downloadBloc_; }
    BookTransfers* bookTransfers() const { return bookTransfers_; }

private:
    template <typename T>
    T* fromRegistry();
    void createStateMachines();
    void createShellObjects();
    void listenToNetwork();
    void listenToSignIn();
    QCoro::Task<> storeOnlySarvoz(bool onlySarvoz);

    ServiceLocator& registry_;
    QPointer<WindowControls> windowControls_;

    // Owned by the root (children of this object).
    ThemeBloc* themeBloc_ = nullptr;
    AppTheme* theme_ = nullptr;
    NetworkBloc* networkBloc_ = nullptr;
    AuthBloc* authBloc_ = nullptr;
    BookBloc* bookBloc_ = nullptr;
    ShoppingBloc* shoppingBloc_ = nullptr;
    BookPageRouter* bookPage_ = nullptr;
    NavigationBarModel* navigationBar_ = nullptr;
    HeaderSearch* headerSearch_ = nullptr;
    LanguageSwitch* languageSwitch_ = nullptr;
    TextConverter* textConverter_ = nullptr;
    ReadingTextFormatter* readingTexts_ = nullptr;
    AppImageLoader* imageLoader_ = nullptr;

    // Registry entries, or the root's own when the registry has none.
    NavigationBloc* navigationBloc_ = nullptr;
    SearchBloc* searchBloc_ = nullptr;
    SearchTextController* searchText_ = nullptr;
    SearchFocusNode* searchFocus_ = nullptr;
    PageSwitcher* sarvozPages_ = nullptr;
    SarvozBloc* sarvozBloc_ = nullptr;
    PlayerBloc* playerBloc_ = nullptr;
    AudioBloc* audioBloc_ = nullptr;
    DownloadBloc* downloadBloc_ = nullptr;
    BookTransfers* bookTransfers_ = nullptr;
};
