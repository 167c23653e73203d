#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include "platform/StartFailure.h"

class LocalePreference;
class Localization;
class QQmlEngine;
class QQuickWindow;

// The window of a start that cannot go on: why, in the user's language, and a button that
// closes it. The language is the saved interface language when it can be read, else the
// system's best match among the program's languages.
class StartFailureWindow : public QObject {
    Q_OBJECT
public:
    static inline const QUrl kQmlUrl{
        QStringLiteral("qrc:/qt/qml/Varaqon/Shell/StartFailureView.qml")};

    StartFailureWindow(QQmlEngine& engine, Localization& localization, LocalePreference* preference,
                       QObject* parent = nullptr);
    ~StartFailureWindow() override;

    // Shows the failure in a new window whose closing ends the program with exit code 1; false
    // (logged) when the window cannot be made.
    static bool showThenExitWhenClosed(QQmlEngine& engine, Localization& localization,
                                       LocalePreference* preference, const StartFailure& failure,
                                       QObject* parent = nullptr);

    // Logs the failure and shows its window; false (logged) when the window cannot be made.
    bool show(const StartFailure& failure);
    QQuickWindow* window() const;
    // The text the window shows, as its text item holds it; empty before show().
    QString shownMessage() const;

    // The saved locale when it is one of the program's; else the first of the system's
    // languages (BCP 47 or POSIX names, best first) that matches one; else the start locale.
    static QString localeFor(const QString& saved, const QStringList& systemLanguages);
    // The system's languages, best first.
    static QStringList systemLanguages();
    // The translation key of a reason's text.
    static QString textKeyOf(StartFailure::Reason reason);

signals:
    // The window was closed: by its button, Enter, Escape or the frame's close button.
    void closed();

private:
    void provideTheme();
    void saveScreenshotWhenAsked();

    QQmlEngine& engine_;
    Localization& localization_;
    LocalePreference* preference_;
    QPointer<QQuickWindow> window_;
};
