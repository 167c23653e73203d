#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include "core/qml/EngineObjects.h"
#include "features/common/presentation/SnackBarType.h"

class Clock;

// The program's message box: one message at a time near the top of the window, hidden by its
// close button or by itself after two seconds. The application root draws it above dialogs;
// C++ code anywhere shows messages through the process-wide instance, screens through the
// singleton `SnackBar`. A new message replaces the one on screen.
class AppSnackBar : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(SnackBar)
    QML_SINGLETON
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(bool success READ success NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)

public:
    // The instance the application root gives the screens of `engine`.
    static AppSnackBar* create(QQmlEngine* engine, QJSEngine*) {
        return EngineObjects::get<AppSnackBar>(engine);
    }

    static constexpr int kShowDurationMs = 2000;

    explicit AppSnackBar(QObject* parent);

    static AppSnackBar& instance();

    bool shown() const { return shown_; }
    SnackBarType type() const { return type_; }
    bool success() const { return type_ == SnackBarType::success; }
    QString title() const { return title_; }
    QString message() const { return message_; }

    Q_INVOKABLE void showFailure(const QString& message, const QString& title = QString());
    Q_INVOKABLE void showSuccess(const QString& content = QString(),
                                 const QString& title = QString());
    Q_INVOKABLE void hide();

    // The clock that times the two seconds; nullptr: the system clock.
    void setClock(Clock* clock);

signals:
    void changed();

private:
    void show(SnackBarType type, const QString& title, const QString& message);
    // Hides the message shown as number `shownAs` once its time is up, unless another
    // message has replaced it meanwhile.
    QCoro::Task<> hideWhenDue(quint64 shownAs);

    bool shown_ = false;
    SnackBarType type_ = SnackBarType::failure;
    QString title_;
    QString message_;
    quint64 shownCount_ = 0;
    Clock* clock_;
};
