#include "features/common/presentation/FontWarmUp.h"

#include <QFile>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QSaveFile>

#include <chrono>
#include <utility>

#include "core/LogCategories.h"
#include "core/usecases/Clock.h"

FontWarmUp::FontWarmUp(QString listFile) : listFile_(std::move(listFile)) {}

QList<QFont> FontWarmUp::readList() const {
    QList<QFont> fonts;
    QFile file(listFile_);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileSize)
        return fonts;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& line : lines) {
        // Written by record(): QFont::toString(), a family and at least nine more fields.
        QFont font;
        if (line.count(',') < kMinFieldSeparators || !font.fromString(QString::fromUtf8(line)))
            continue;
        if (font.pixelSize() > kMaxPixelSize || font.pointSizeF() > kMaxPixelSize)
            continue;
        fonts.append(font);
        if (fonts.size() == kMaxFonts)
            break;
    }
    return fonts;
}

QCoro::Task<bool> FontWarmUp::warmUp(Clock& clock) {
    const QList<QFont> fonts = readList();
    read_.clear();
    for (const QFont& font : fonts)
        read_.append(font.toString());
    for (const QFont& font : fonts) {
        // Measuring loads the font into this thread's cache, where the text items find it.
        static_cast<void>(QFontMetricsF(font).height());
        const bool awake = co_await clock.sleep(std::chrono::milliseconds(0));
        if (!awake)
            co_return false;
    }
    co_return true;
}

bool FontWarmUp::record(QQuickItem* root) {
    QStringList fonts;
    collectFonts(root, fonts);
    if (fonts.size() > kMaxFonts)
        fonts.resize(kMaxFonts);
    if (fonts == read_)
        return false;
    const QByteArray list = fonts.join(QLatin1Char('\n')).toUtf8() + '\n';
    QSaveFile file(listFile_);
    if (!file.open(QIODevice::WriteOnly) || file.write(list) != list.size() || !file.commit()) {
        qCWarning(lcStartUp) << "could not store the start-up fonts' list in" << listFile_;
        return false;
    }
    read_ = fonts;
    return true;
}

void FontWarmUp::collectFonts(QQuickItem* item, QStringList& fonts) {
    // Text, TextInput and TextEdit (and the placeholder text of fields, a Text) lay out their
    // text as they are made, shown or not.
    if (item->inherits("QQuickText") || item->inherits("QQuickTextInput") ||
        item->inherits("QQuickTextEdit")) {
        const QString font = item->property("font").value<QFont>().toString();
        if (!fonts.contains(font))
            fonts.append(font);
    }
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        collectFonts(child, fonts);
}
