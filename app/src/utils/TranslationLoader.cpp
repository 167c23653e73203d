/*
 * Maps a locale to a file name, reads that file whole and parses it as JSON; either failure is
 * logged and returned as an empty optional.
 */
#include "utils/TranslationLoader.h"

#include <QFile>

#include "core/LogCategories.h"

QString TranslationLoader::fileName(const QString& locale) {
    // Works on a copy because replace() edits in place: "uz_UZ" gives "uz-UZ.json".
    QString name = locale;
    name.replace(QLatin1Char('_'), QLatin1Char('-'));
    return name + QStringLiteral(".json");
}

std::optional<nlohmann::ordered_json> TranslationLoader::load(const QString& path,
                                                              const QString& locale) {
    QFile file(path + QLatin1Char('/') + fileName(locale));
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcTranslation) << "cannot open translation file" << file.fileName();
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    auto json = nlohmann::ordered_json::parse(bytes.constBegin(), bytes.constEnd(), nullptr,
                                              /*allow_exceptions=*/false);
    // With exceptions off, malformed text parses to a discarded value, which is not an object
    // either, so this one check also catches syntax errors.
    if (!json.is_object()) {
        qCWarning(lcTranslation) << "translation file is not a JSON object" << file.fileName();
        return std::nullopt;
    }
    return json;
}
