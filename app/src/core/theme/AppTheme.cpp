/*
 * Keeps one blend factor, 0 for light and 1 for dark, from which mix() computes the per-theme
 * colours on demand; setNight() animates or jumps it.
 */
#include "core/theme/AppTheme.h"

AppTheme::AppTheme(QObject* parent) : QObject(parent) {
    animation_.setDuration(kChangeDurationMs);
    animation_.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&animation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setBlend(value.toReal()); });
}

void AppTheme::setNight(bool night, bool animate) {
    if (night == night_ && animation_.state() != QAbstractAnimation::Running)
        return;
    night_ = night;
    animation_.stop();
    const qreal target = night ? 1.0 : 0.0;
    if (animate) {
        // Starting from the current blend lets a change reversed midway run back without a jump.
        animation_.setStartValue(blend_);
        animation_.setEndValue(target);
        animation_.start();
    } else {
        setBlend(target);
    }
    emit nightChanged();
}

void AppTheme::setBlend(qreal blend) {
    // qFuzzyCompare is relative and unreliable near zero, hence the added 1.
    if (qFuzzyCompare(blend + 1.0, blend_ + 1.0))
        return;
    blend_ = blend;
    emit colorsChanged();
}

QColor AppTheme::mix(QRgb light, QRgb dark) const {
    if (blend_ <= 0.0)
        return QColor::fromRgba(light);
    if (blend_ >= 1.0)
        return QColor::fromRgba(dark);
    // At blend 0.5, channels 244 and 26 give 244 - 109 = 135.
    auto channel = [this](int a, int b) { return qRound(a + (b - a) * blend_); };
    return QColor(channel(qRed(light), qRed(dark)), channel(qGreen(light), qGreen(dark)),
                  channel(qBlue(light), qBlue(dark)), channel(qAlpha(light), qAlpha(dark)));
}
