#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "AsyncTest.h"
#include "Borrowed.h"
#include "core/data/ApiService.h"
#include "core/data/ServiceLocator.h"
#include "core/storage/AppPref.h"
#include "core/storage/BoxStore.h"
#include "features/audio/data/AudioItemModelAdapter.h"
#include "features/audio/data/AudioLocalDataSource.h"
#include "features/audio/data/AudioModelAdapter.h"
#include "features/auth/data/AuthDataSource.h"
#include "features/auth/data/AuthRepositoryImpl.h"
#include "features/auth/presentation/AuthBloc.h"
#include "features/authors/data/AuthorModelAdapter.h"
#include "features/books/data/BookModelAdapter.h"
#include "features/books/presentation/SearchBloc.h"
#include "features/common/data/BookLocalDataSource.h"
#include "features/common/presentation/AppSnackBar.h"
#include "main/AppRoot.h"
#include "main/KeyTranslator.h"
#include "main/WindowControls.h"
#include "platform/LocalePreference.h"
#include "platform/WindowFrameKit.h"
#include "utils/Localization.h"

namespace shell_test {

class FakeFrameKit : public WindowFrameKit {
public:
    bool maximized = false;
    int minimizeCount = 0;
    int closeCount = 0;

    void setReadyToShow() override {}
    void show() override {}
    void maximize() override { maximized = true; }
    void minimize() override { ++minimizeCount; }
    void restore() override { maximized = false; }
    bool isMaximized() const override { return maximized; }
    void close() override { ++closeCount; }
    void startDragging() override {}
};

class MemoryLocalePreference : public LocalePreference {
public:
    QString saved;
    QString savedLocale() const override { return saved; }
    void saveLocale(const QString& locale) override { saved = locale; }
};

// The home shell on the offscreen platform over throw-away stores: the settings box, the
// catalogue store with the header search's SearchBloc, and the session's AuthBloc (whose
// server is never asked by these tests).
class ShellTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::unique_ptr<BoxStore> store;
    std::unique_ptr<AudioLocalDataSource> audio;
    std::unique_ptr<BookLocalDataSource> books;
    ServiceLocator registry;
    FakeFrameKit frameKit;
    MemoryLocalePreference localePreference;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    WindowControls* controls = nullptr;
    AppRoot* root = nullptr;
    QQuickItem* rootItem = nullptr;

    ShellTest() {
        static KeyTranslator* translator = [] {
            auto* installed = new KeyTranslator(QCoreApplication::instance());
            QCoreApplication::installTranslator(installed);
            return installed;
        }();
        Q_UNUSED(translator)
        openStores();
        Localization::instance().init(&localePreference);
        registry.registerInstance<SearchBloc>(std::make_shared<SearchBloc>(*books));
        registry.registerLazy<ApiService>([] {
            return std::make_shared<ApiService>(AppConfig::defaults(), [] { return QString(); });
        });
        registry.registerLazy<AuthDataSource>(
            [this] { return std::make_shared<AuthDataSource>(registry.get<ApiService>()); });
        registry.registerLazy<AuthRepositoryImpl>([this] {
            return std::make_shared<AuthRepositoryImpl>(registry.get<AuthDataSource>());
        });
    }

    ~ShellTest() override {
        unmount();
        locator().unregister<BookLocalDataSource>();
        locator().unregister<AudioLocalDataSource>();
        Localization::instance().init(nullptr);
        AppPref::attach(nullptr);
    }

    void openStores() {
        store = std::make_unique<BoxStore>(dir.path());
        store->registerAdapter(BookModelAdapter());
        store->registerAdapter(AudioModelAdapter());
        store->registerAdapter(AudioItemModelAdapter());
        store->registerAdapter(AuthorModelAdapter());
        AppPref::attach(&store->openUntypedBox(QStringLiteral("pref_box")));
        audio = std::make_unique<AudioLocalDataSource>(
            store->openBox<AudioModel>(QStringLiteral("audios")),
            store->openBox<AudioItemModel>(QStringLiteral("audio_items")));
        books = std::make_unique<BookLocalDataSource>(
            store->openBox<BookModel>(QStringLiteral("books")), *audio);
        // The objects the screens build for themselves (the featured-author section's lists
        // on the first page) find the stores in the process-wide registry.
        locator().registerInstance<BookLocalDataSource>(borrowed(books.get()));
        locator().registerInstance<AudioLocalDataSource>(borrowed(audio.get()));
    }

    // Builds the application root as the program does and shows it in a 1280 x 720 window.
    void mount() {
        engine = std::make_unique<QQmlEngine>();
        window = std::make_unique<QQuickWindow>();
        window->resize(1280, 720);
        controls = new WindowControls(&frameKit, window.get(), window.get());
        root = new AppRoot(registry, controls, window.get());
        root->install(*engine);
        QObject::connect(&Localization::instance(), &Localization::localeChanged, engine.get(),
                         &QQmlEngine::retranslate);
        QQmlComponent component(engine.get(), AppRoot::kRootQmlUrl);
        ASSERT_FALSE(component.isError()) << component.errorString().toStdString();
        rootItem = qobject_cast<QQuickItem*>(component.create());
        ASSERT_NE(rootItem, nullptr) << component.errorString().toStdString();
        rootItem->setParentItem(window->contentItem());
        rootItem->setParent(window.get());
        rootItem->setSize(QSizeF(1280, 720));
        root->start();
        window->show();
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        drainEvents(20);
    }

    // Searched in the item tree, which holds the delegates of repeaters and, in the window's
    // overlay, the contents of popups.
    // The screens go before the objects they are bound to.
    void unmount() {
        delete rootItem;
        rootItem = nullptr;
        window.reset();
        engine.reset();
        AppSnackBar::instance().hide();
    }

    QQuickItem* item(const char* objectName) const {
        return findItem(window->contentItem(), QString::fromLatin1(objectName));
    }

    // Items on their way out (delegates of a replaced model) are not visible; a visible
    // match wins.
    static QQuickItem* findItem(QQuickItem* from, const QString& objectName) {
        QQuickItem* hidden = nullptr;
        QQuickItem* found = findItem(from, objectName, &hidden);
        return found ? found : hidden;
    }

    static QQuickItem* findItem(QQuickItem* from, const QString& objectName, QQuickItem** hidden) {
        if (from->objectName() == objectName) {
            if (from->isVisible())
                return from;
            if (*hidden == nullptr)
                *hidden = from;
        }
        for (QQuickItem* child : from->childItems()) {
            if (QQuickItem* found = findItem(child, objectName, hidden))
                return found;
        }
        return nullptr;
    }

    QQuickItem* focused() const { return window->activeFocusItem(); }
    QString focusedName() const { return focused() ? focused()->objectName() : QString(); }
    // Presses Tab until an item the test accepts has the keyboard (at most `limit` times).
    bool tabUntil(const std::function<bool(QQuickItem*)>& wanted, int limit = 80) {
        for (int tabs = 0; tabs < limit; ++tabs) {
            if (focused() && focused()->isVisible() && wanted(focused()))
                return true;
            press(Qt::Key_Tab);
        }
        return false;
    }
    bool tabTo(const QString& objectName, int limit = 80) {
        return tabUntil([&](QQuickItem* at) { return at->objectName() == objectName; }, limit);
    }

    // A dialog (not an item itself) declared anywhere in the item tree.
    QObject* dialog(const char* objectName) const {
        return findDialog(window->contentItem(), QString::fromLatin1(objectName));
    }
    static QObject* findDialog(QQuickItem* from, const QString& name) {
        if (QObject* found = from->findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
            return found;
        for (QQuickItem* child : from->childItems()) {
            if (QObject* found = findDialog(child, name))
                return found;
        }
        return nullptr;
    }

    QObject* object(const char* objectName) const {
        return window->findChild<QObject*>(QString::fromLatin1(objectName));
    }

    // Lays out and draws what is pending (positioners place their children when a frame is
    // prepared), so that items are where the user would see them.
    void settle() {
        drainEvents(5);
        window->grabWindow();
    }

    void click(QQuickItem* target) {
        ASSERT_NE(target, nullptr);
        settle();
        const QPointF centre =
            target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        drainEvents(10);
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window.get(), key, modifiers);
        drainEvents(10);
    }

    // With EBOOK_UI_SHOTS=<folder>, saves what the window shows as <folder>/<name>.png, so a
    // person can look at the states the tests reach.
    void snapshot(const QString& name) {
        const QString folder = qEnvironmentVariable("EBOOK_UI_SHOTS");
        if (folder.isEmpty())
            return;
        QTest::qWait(400);  // let open and close animations end
        window->grabWindow().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    void type(const QString& text) {
        for (const QChar character : text)
            QTest::keyClick(window.get(), character.toLatin1());
        drainEvents(10);
    }
};

}  // namespace shell_test
