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
    // The ring around whatever has keyboard focus: clear on the background and on the panel.
    Q_PROPERTY(QColor focusRing READ focusRing NOTIFY colorsChanged)
    // Text and icons on a green (selected or main) surface.
    Q_PROPERTY(QColor onGreen READ onGreen CONSTANT)
    // Tooltips: a dark label in the light theme, a light one in the dark theme.
    Q_PROPERTY(QColor toolTip READ toolTip NOTIFY colorsChanged)
    Q_PROPERTY(QColor toolTipText READ toolTipText NOTIFY colorsChanged)
    // Menus and pop-ups over a page.
    Q_PROPERTY(QColor popup READ popup NOTIFY colorsChanged)
    Q_PROPERTY(QColor popupBorder READ popupBorder NOTIFY colorsChanged)
    // The dimmed page behind a modal dialog.
    Q_PROPERTY(QColor scrim READ scrim NOTIFY colorsChanged)
    // The tint of a pressed control, over its hover tint.
    Q_PROPERTY(QColor pressed READ pressed NOTIFY colorsChanged)
    // The reader's papers (the same in both themes) and the player's controls.
    Q_PROPERTY(QColor paperWhite READ paperWhite CONSTANT)
    Q_PROPERTY(QColor paperSepia READ paperSepia CONSTANT)
    Q_PROPERTY(QColor paperBlack READ paperBlack CONSTANT)
    Q_PROPERTY(QColor paperText READ paperText CONSTANT)
    Q_PROPERTY(QColor paperTextOnBlack READ paperTextOnBlack CONSTANT)
    Q_PROPERTY(QColor paperSurround READ paperSurround CONSTANT)
    Q_PROPERTY(QColor paperSurroundOnBlack READ paperSurroundOnBlack CONSTANT)
    Q_PROPERTY(QColor paperInactiveIcon READ paperInactiveIcon CONSTANT)
    // Lines, borders and tints on any paper: a grey seen on white and on black paper alike.
    Q_PROPERTY(QColor paperLine READ paperLine CONSTANT)
    Q_PROPERTY(QColor paperHover READ paperHover CONSTANT)
    // Selected text in a field.
    Q_PROPERTY(QColor textSelection READ textSelection CONSTANT)
    // A small raised tile on a panel (a track's download button).
    Q_PROPERTY(QColor raisedTile READ raisedTile NOTIFY colorsChanged)

    // Text fields, links and form errors of the dialogs.
    Q_PROPERTY(QColor fieldFill READ fieldFill NOTIFY colorsChanged)
    Q_PROPERTY(QColor fieldBorder READ fieldBorder NOTIFY colorsChanged)
    Q_PROPERTY(QColor fieldHint READ fieldHint NOTIFY colorsChanged)
    Q_PROPERTY(QColor selection READ selection NOTIFY colorsChanged)
    Q_PROPERTY(QColor errorText READ errorText NOTIFY colorsChanged)
    Q_PROPERTY(QColor linkText READ linkText NOTIFY colorsChanged)
    // Catalogue: the round button over a book cover, the label of a tab that is not chosen,
    // the light box a payment service's logo is drawn on (the logos are made for a light box).
    Q_PROPERTY(QColor coverButton READ coverButton NOTIFY colorsChanged)
    Q_PROPERTY(QColor inactiveTab READ inactiveTab NOTIFY colorsChanged)
    Q_PROPERTY(QColor logoBox READ logoBox CONSTANT)
    // The shell: the switch's track when off and its hairline, the title bar's close button
    // under the pointer, the tint behind a user's initial, the green under white text (the
    // shown page's entry, main buttons, chosen chips and rows: 5:1 with white, where `green`
    // gives 3.2:1) and red text on a panel or menu.
    Q_PROPERTY(QColor switchTrack READ switchTrack NOTIFY colorsChanged)
    Q_PROPERTY(QColor switchBorder READ switchBorder NOTIFY colorsChanged)
    Q_PROPERTY(QColor closeHover READ closeHover CONSTANT)
    Q_PROPERTY(QColor greenTint READ greenTint CONSTANT)
    Q_PROPERTY(QColor selectedGreen READ selectedGreen CONSTANT)
    Q_PROPERTY(QColor dangerText READ dangerText NOTIFY colorsChanged)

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
    QColor focusRing() const { return mix(0xFF0A66C2, 0xFF8AB8FF); }
    static QColor onGreen() { return QColor(Qt::white); }
    QColor toolTip() const { return mix(0xF01C1C1E, 0xF0EDEDED); }
    QColor toolTipText() const { return mix(0xFFFFFFFF, 0xFF1C1C1E); }
    QColor popup() const { return mix(0xFFFFFFFF, 0xFF343938); }
    QColor popupBorder() const { return mix(0xFFE0E0E0, 0xFF4A504F); }
    QColor scrim() const { return mix(0x59000000, 0x8C000000); }
    QColor pressed() const { return mix(0x1F000000, 0x29FFFFFF); }
    // The reader's papers and the player's controls.
    static QColor paperWhite() { return QColor(Qt::white); }
    static QColor paperSepia() { return QColor(0xF3, 0xEC, 0xDC); }
    static QColor paperBlack() { return QColor(0x2A, 0x2A, 0x2A); }
    static QColor paperText() { return QColor(0x1C, 0x1C, 0x1E); }
    static QColor paperTextOnBlack() { return QColor(Qt::white); }
    static QColor paperSurround() { return QColor(0xF4, 0xF4, 0xF4); }
    static QColor paperSurroundOnBlack() { return QColor(0x1A, 0x1C, 0x1E); }
    static QColor paperInactiveIcon() { return QColor(0x99, 0x99, 0x99); }
    static QColor paperLine() { return QColor::fromRgba(0x99808080); }
    static QColor paperHover() { return QColor::fromRgba(0x2E808080); }
    static QColor textSelection() { return QColor::fromRgba(0x5900A652); }
    QColor raisedTile() const { return mix(0xFFFFFFFF, 0xFF4A4F4E); }

    // Text fields, links and form errors of the dialogs.
    QColor fieldFill() const { return mix(0xFFFFFFFF, 0xFF232726); }
    QColor fieldBorder() const { return mix(0xFF8C8C8C, 0xFF7E8483); }
    QColor fieldHint() const { return mix(0xFF6B6B6B, 0xFFA3A9A8); }
    QColor selection() const { return mix(0x5900A652, 0x7300A652); }
    QColor errorText() const { return mix(0xFFD01F2A, 0xFFFF8A8F); }
    QColor linkText() const { return mix(0xFF007A3D, 0xFF4CD08A); }
    // Catalogue.
    QColor coverButton() const { return mix(0xE6FFFFFF, 0xE62D3130); }
    QColor inactiveTab() const { return mix(0xFF666666, 0xFF9EA3A2); }
    static QColor logoBox() { return QColor(0xF1, 0xF2, 0xF4); }
    // The shell.
    QColor switchTrack() const { return mix(0xFFE0E0E0, 0xFF5C6261); }
    QColor switchBorder() const { return mix(0xFFD5D5D5, 0xFF5C6261); }
    static QColor closeHover() { return QColor(0xE8, 0x11, 0x23); }
    static QColor greenTint() { return QColor(0x00, 0xA6, 0x52, 0x24); }
    static QColor selectedGreen() { return QColor(0x00, 0x7F, 0x3D); }
    QColor dangerText() const { return mix(0xFFD0202C, 0xFFFF7F86); }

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
