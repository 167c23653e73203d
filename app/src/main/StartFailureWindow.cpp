/*
 * Turns a failed start into a translated window and ends the program once that window is closed.
 * showThenExitWhenClosed() connects closed() to exit code 1 and calls show(), which settles the
 * language, provides a theme, creates the QML window with its texts and then watches its
 * visibility. The language comes from the saved locale, then the system's names, then a fixed
 * start locale. window_ is a QPointer, so it is null before show() and again once the window has
 * been deleted.
 */
#include "main/StartFailureWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include "core/LogCategories.h"
#include "core/qml/EngineObjects.h"
#include "core/theme/AppTheme.h"
#include "main/AppRoot.h"
#include "platform/LocalePreference.h"
#include "utils/Localization.h"

namespace {

// The program's locale for one language name ("ru", "uz-Cyrl-UZ", "uz_UZ.UTF-8@cyrillic"), or
// "" when the program has none for it. Uzbek without a script is written in Latin letters.
QString supportedLocaleOf(const QString& name) {
    // The part after the first "@", empty when there is none: "uz_UZ.UTF-8@cyrillic" gives
    // "cyrillic".
    const QString modifier = name.section(QLatin1Char('@'), 1);
    const bool cyrillicModifier =
        modifier.compare(QLatin1String("cyrillic"), Qt::CaseInsensitive) == 0;
    // QLocale gets the name without modifier and codeset, here "uz_UZ"; the modifier was read
    // first because this cut loses it.
    const QLocale locale(name.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0));
    if (locale.language() == QLocale::Russian)
        return QStringLiteral("ru_RU");
    if (locale.language() != QLocale::Uzbek)
        return {};
    const bool cyrillic = cyrillicModifier || locale.script() == QLocale::CyrillicScript;
    // uz_RU is the program's code for Uzbek in Cyrillic, so "uz-Cyrl-UZ" ends here too, while
    // plain "uz" gives uz_UZ.
    return cyrillic ? QStringLiteral("uz_RU") : QStringLiteral("uz_UZ");
}

}  // namespace

StartFailureWindow::StartFailureWindow(QQmlEngine& engine, Localization& localization,
                                       LocalePreference* preference, QObject* parent)
    : QObject(parent), engine_(engine), localization_(localization), preference_(preference) {
    // The window goes before the engine that made it, which the host deletes after the loop.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { delete window_; });
}

// Does nothing when aboutToQuit has already deleted the window, as the QPointer is null by then.
StartFailureWindow::~StartFailureWindow() {
    delete window_;
}

QString StartFailureWindow::localeFor(const QString& saved, const QStringList& systemLanguages) {
    if (Localization::kSupportedLocales.contains(saved))
        return saved;
    // Order decides: {"de_DE", "uz_UZ.UTF-8@cyrillic", "ru"} gives uz_RU, since German is skipped
    // and Russian is never reached.
    for (const QString& name : systemLanguages) {
        const QString locale = supportedLocaleOf(name);
        if (!locale.isEmpty())
            return locale;
    }
    return Localization::kStartLocale;
}

QStringList StartFailureWindow::systemLanguages() {
    QStringList names;
#ifndef _WIN32
    // The POSIX names first: Qt's list drops their script modifier ("uz_UZ.UTF-8@cyrillic").
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first variable that is not empty wins and the rest are not read. The LANGUAGE list
        // goes ahead of its value, so "ru:uz" with LANG=uz_UZ.UTF-8 gives ru, uz, uz_UZ.UTF-8;
        // with all three unset LANGUAGE is ignored.
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty()) {
            names += qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
            names += value;
            break;
        }
    }
#endif
    return names + QLocale::system().uiLanguages();
}

QString StartFailureWindow::textKeyOf(StartFailure::Reason reason) {
    switch (reason) {
        case StartFailure::Reason::dataFolder:
            return QStringLiteral("start_failure.data_folder");
        case StartFailure::Reason::storeFolder:
            return QStringLiteral("start_failure.store_folder");
        case StartFailure::Reason::noHomeFolder:
            return QStringLiteral("start_failure.no_home");
        case StartFailure::Reason::alreadyRunning:
            return QStringLiteral("start_failure.already_running");
        case StartFailure::Reason::lockUnusable:
            return QStringLiteral("start_failure.lock_unusable");
        // Leaves the switch for the general text below, which a value outside the enumeration also
        // gets.
        case StartFailure::Reason::other:
            break;
    }
    return QStringLiteral("start_failure.other");
}

bool StartFailureWindow::showThenExitWhenClosed(QQmlEngine& engine, Localization& localization,
                                                LocalePreference* preference,
                                                const StartFailure& failure, QObject* parent) {
    auto* window = new StartFailureWindow(engine, localization, preference, parent);
    // Otherwise Qt would quit by itself with code 0 when the window closes, ahead of the exit code
    // 1 asked for below.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    connect(window, &StartFailureWindow::closed, qApp, [] { QCoreApplication::exit(1); });
    // On false closed() will never be emitted, and quitting with the last window is already off,
    // so the caller must end the program itself.
    return window->show(failure);
}

bool StartFailureWindow::show(const StartFailure& failure) {
    qCCritical(lcStartUp).noquote() << "start-up failed:" << failure.detail;
    const QString saved = preference_ != nullptr ? preference_->savedLocale() : QString();
    // Comes before the texts below are read, as they are looked up in the language shown at that
    // moment.
    localization_.showLocale(localeFor(saved, systemLanguages()));
    provideTheme();

    const QVariantMap texts{
        {QStringLiteral("heading"), localization_.text(QStringLiteral("start_failure.title"))},
        {QStringLiteral("message"),
         localization_.text(textKeyOf(failure.reason), {QDir::toNativeSeparators(failure.folder)})},
        {QStringLiteral("closeText"), localization_.text(QStringLiteral("common.close"))},
    };
    engine_.addImportPath(AppRoot::kModuleImportPath);
    QQmlComponent component(&engine_, kQmlUrl);
    QObject* object = component.createWithInitialProperties(texts);
    window_ = qobject_cast<QQuickWindow*>(object);
    // Null both when creation failed and when the root object is not a window; the delete below
    // covers the second case and is harmless in the first.
    if (window_ == nullptr) {
        qCCritical(lcStartUp).noquote()
            << "cannot show the start-up failure:" << component.errorString();
        delete object;
        return false;
    }
    // Closed by any means, the window is hidden.
    connect(window_, &QWindow::visibleChanged, this, [this](bool visible) {
        // The show() below reports true here first, which must not count as closing.
        if (!visible)
            emit closed();
    });
    window_->show();
    window_->requestActivate();
    qCInfo(lcStartUp).noquote() << "start-up failure shown:" << shownMessage();
    saveScreenshotWhenAsked();
    return true;
}

QQuickWindow* StartFailureWindow::window() const {
    return window_;
}

QString StartFailureWindow::shownMessage() const {
    if (!window_)
        return {};
    // Found by its objectName in the QML view, which has to keep that name for this to return a
    // text.
    const auto* message = window_->findChild<QQuickItem*>(QStringLiteral("message"));
    return message != nullptr ? message->property("text").toString() : QString();
}

void StartFailureWindow::provideTheme() {
    // The light theme and the program's font, unless the application root gave the engine its
    // own already.
    if (EngineObjects::get<AppTheme>(&engine_) != nullptr)
        return;
    // The engine is the theme's parent, so the theme lives as long as the engine that uses it.
    auto* theme = new AppTheme(&engine_);
    EngineObjects::provide(engine_, theme);
    QFont font(theme->fontFamily());
    font.setPixelSize(14);
    QGuiApplication::setFont(font);
}

void StartFailureWindow::saveScreenshotWhenAsked() {
    // Test and documentation aid, as for the home screen: the window is saved as PNG, then
    // closed the way its button closes it.
    const QString path = qEnvironmentVariable("EBOOK_SCREENSHOT");
    if (path.isEmpty())
        return;
    const int delayMs = qEnvironmentVariableIntValue("EBOOK_SCREENSHOT_DELAY_MS");
    // The window is the timer's context, so nothing runs if it is deleted first. An unset, zero,
    // negative or non-numeric delay becomes 500 ms.
    QTimer::singleShot(delayMs > 0 ? delayMs : 500, window_, [window = window_, path] {
        const QImage image = window->grabWindow();
        if (image.isNull() || !image.save(path))
            qCCritical(lcStartUp) << "could not save the screenshot to" << path;
        // Closes after a failed save as well, so that an unattended run still ends, with exit code
        // 1 through closed().
        window->close();
    });
}
