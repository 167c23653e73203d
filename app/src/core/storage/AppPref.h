#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>

#include "core/storage/AppPrefNotifier.h"
#include "core/storage/Box.h"

// The settings of the program over the box "pref_box". Reads are immediate and give the
// key's default when it is absent; writes complete when the value is durable.
class AppPref {
public:
    static inline const QString kToken = QStringLiteral("token");
    static inline const QString kUser = QStringLiteral("user");
    static inline const QString kCounter = QStringLiteral("counter");
    static inline const QString kOnlySarvoz = QStringLiteral("only_sarvoz");
    static inline const QString kIsNight = QStringLiteral("is_night");
    static inline const QString kReadingFontSize = QStringLiteral("reading_font_size");
    static inline const QString kReadingBackground = QStringLiteral("reading_background");
    static inline const QString kAudioSpeed = QStringLiteral("audio_speed");

    // The opened settings box (HiveService::init; tests attach their own). nullptr detaches:
    // reads then give the defaults and writes throw BoxStoreError.
    static void attach(UntypedBox* box);

    static QString getString(const QString& key);  // "" when absent
    // Also used for true/false values; getBool reads them back.
    static QCoro::Task<> putString(const QString& key, const QString& value);
    static bool getBool(const QString& key);  // false when absent; the text "true" is true
    static QCoro::Task<> putBool(const QString& key, bool value);
    // An integer or a real; `defaultValue` when absent.
    static double getNumber(const QString& key, double defaultValue);
    static QCoro::Task<> putNumber(const QString& key, double value);  // stored as a real
    static QCoro::Task<> remove(const QString& key);

    // The signed-in session: the token and the user's record, written and removed together in
    // one transaction, so that no stop of the program can leave one without the other.
    static QCoro::Task<> putSession(const QString& token, const QVariantMap& user);
    static QCoro::Task<> removeSession();
    // At start: a token without its user, or a user without a token (a sign-in or sign-out of
    // an earlier version cut short between its two writes), is removed, so that the run starts
    // signed out and sends no token. When the disk refuses the removal, the half reads as
    // absent for the rest of the run.
    static QCoro::Task<> discardHalfSession();

    // The signed-in user's record under "user".
    static QCoro::Task<> putObject(const QVariantMap& user);
    static std::optional<QVariantMap> getObject();  // nothing when "user" is absent
    template <typename T>
    static std::optional<T> getObject(const std::function<T(const QVariantMap&)>& fromJson) {
        const std::optional<QVariantMap> user = getObject();
        if (!user)
            return std::nullopt;
        return fromJson(*user);
    }

    static int counter();  // number of starts, 0 when absent
    // Adds one to the start counter.
    static QCoro::Task<> setCounter();

    // Emits keyChanged(key) after every durable change of a key.
    static AppPrefNotifier* notifier();

private:
    static std::optional<QCborValue> stored(const QString& key);
    static QCoro::Task<> write(QString key, QCborValue value);
    static void warnWrongType(const QString& key, const QCborValue& value, const char* expected);
};
