#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QVariantAnimation>

#include "core/qml/EngineObjects.h"

// The colours of the light and the dark theme, as the screens bind to them. Switching the
// theme blends every colour from the old theme to the new one over 200 ms.
class AppTheme : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Theme)
    QML_SINGLETON
    Q_PROPERTY(bool night READ night WRITE setNight NOTIFY nightChanged)
    // 0 light ... 1 dark; moves during a theme change.
    Q_PROPERTY(qreal blend READ blend NOTIFY colorsChanged)
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)

    // The same in both themes.
    Q_PROPERTY(QColor green READ green CONSTANT)
    Q_PROPERTY(QColor hover READ hover CONSTANT)
    Q_PROPERTY(QColor red READ red CONSTANT)
    Q_PROPERTY(QColor hint READ hint CONSTANT)
    Q_PROPERTY(QColor white READ white CONSTANT)

    // Per theme.
    Q_PROPERTY(QColor background READ background NOTIFY colorsChanged)
    Q_PROPERTY(QColor panel READ panel NOTIFY colorsChanged)
    Q_PROPERTY(QColor canvas READ panel NOTIFY colorsChanged)
    Q_PROPERTY(QColor text READ text NOTIFY colorsChanged)
    Q_PROPERTY(QColor secondaryText READ secondaryText NOTIFY colorsChanged)
    Q_PROPERTY(QColor icon READ text NOTIFY colorsChanged)
    Q_PROPERTY(QColor tile READ tile NOTIFY colorsChanged)
    Q_PROPERTY(QColor divider READ divider NOTIFY colorsChanged)
    Q_PROPERTY(QColor chipBorder READ chipBorder NOTIFY colorsChanged)
    Q_PROPERTY(QColor chipText READ chipText NOTIFY colorsChanged)
    Q_PROPERTY(QColor slider READ slider NOTIFY colorsChanged)
    Q_PROPERTY(QColor shadow READ shadow NOTIFY colorsChanged)

public:
    // The instance the application root gives the screens of `engine`.
    static AppTheme* create(QQmlEngine* engine, QJSEngine*) {
        return EngineObjects::get<AppTheme>(engine);
    }

    static constexpr int kChangeDurationMs = 200;

    explicit AppTheme(QObject* parent);

    bool night() const { return night_; }
    // Starts the 200 ms change; `animate` false jumps (the first theme of a run).
    void setNight(bool night) { setNight(night, true); }
    void setNight(bool night, bool animate);
    qreal blend() const { return blend_; }
    QString fontFamily() const { return QStringLiteral("Inter"); }

    static QColor green() { return QColor(0x00, 0xA6, 0x52); }
    static QColor hover() { return QColor::fromRgbF(0.0f, 0x9D / 255.0f, 0x48 / 255.0f, 0.10f); }
    static QColor red() { return QColor(0xFF, 0x3A, 0x44); }
    static QColor hint() { return QColor(0x8C, 0x8C, 0x8C); }
    static QColor white() { return QColor(Qt::white); }

    QColor background() const { return mix(0xFFF4F4F4, 0xFF1A1C1E); }
    QColor panel() const { return mix(0xFFFFFFFF, 0xFF2D3130); }
    QColor text() const { return mix(0xFF1C1C1E, 0xFFFFFFFF); }
    QColor secondaryText() const { return mix(0xFF666666, 0xFFFFFFFF); }
    QColor tile() const { return mix(0xFFEAEAEB, 0xFF3A3F3E); }
    QColor divider() const { return mix(0xFFE8E8E8, 0xFF3A3F3E); }
    QColor chipBorder() const { return mix(0x1A242424, 0xFFCDCDCD); }
    QColor chipText() const { return mix(0xFF1C1C1E, 0xFFCDCDCD); }
    QColor slider() const { return mix(0xFF00A652, 0xFFFFFFFF); }
    QColor shadow() const { return mix(0x1F000000, 0x66000000); }

signals:
    void nightChanged();
    void colorsChanged();

private:
    QColor mix(QRgb light, QRgb dark) const;
    void setBlend(qreal blend);

    bool night_ = false;
    qreal blend_ = 0.0;
    QVariantAnimation animation_;
};
