#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QVariantMap>

#include "core/bloc/Bloc.h"
#include "features/reading/presentation/ReadingColors.h"
#include "features/reading/presentation/ReadingControllerEvent.h"
#include "features/reading/presentation/ReadingControllerState.h"

// The reader's display settings. Font size and background are remembered in the settings
// ("reading_font_size", "reading_background") for every book and run; a change is stored
// before it is published, so the stored choice is never behind the one shown.
class ReadingControllerBloc : public BLOC_BASE(ReadingControllerEvent, ReadingControllerState) {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isFullScreen READ isFullScreen NOTIFY stateChanged)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY stateChanged)
    Q_PROPERTY(double fontSize READ fontSize NOTIFY stateChanged)
    Q_PROPERTY(QString fontFamily READ fontFamily NOTIFY stateChanged)
    Q_PROPERTY(
        ReadingBackgroundNs::ReadingBackground background READ background NOTIFY stateChanged)
    Q_PROPERTY(SectionTypeNs::SectionType sectionType READ sectionType NOTIFY stateChanged)
    // The colours of the current background.
    Q_PROPERTY(QColor paperColor READ paperColor NOTIFY stateChanged)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY stateChanged)
    Q_PROPERTY(QColor surroundColor READ surroundColor NOTIFY stateChanged)
    Q_PROPERTY(QColor inactiveIconColor READ inactiveIconColor NOTIFY stateChanged)

public:
    explicit ReadingControllerBloc(QObject* parent = nullptr);

    bool isFullScreen() const { return state().isFullScreen; }
    int currentPage() const { return static_cast<int>(state().currentPage); }
    double fontSize() const { return state().fontSize; }
    QString fontFamily() const { return state().fontFamily; }
    ReadingBackground background() const { return state().background; }
    SectionType sectionType() const { return state().sectionType; }
    QColor paperColor() const { return colors().paper; }
    QColor textColor() const { return colors().text; }
    QColor surroundColor() const { return colors().surround; }
    QColor inactiveIconColor() const { return colors().inactiveIcon; }

    Q_INVOKABLE void start(bool isDark) { add(reading_controller_event::Started{isDark}); }
    Q_INVOKABLE void toggleScreenMode() { add(reading_controller_event::ScreenModeChanged{}); }
    Q_INVOKABLE void setSectionType(int type);
    Q_INVOKABLE void setBackground(int background);
    Q_INVOKABLE void setFontSize(double size) {
        add(reading_controller_event::FontSizeChanged{size});
    }
    Q_INVOKABLE void pageChanged(int index) { add(reading_controller_event::PageChanged{index}); }
    // {paper, text, surround, inactiveIcon} of any background (the swatches show them all).
    Q_INVOKABLE QVariantMap colorsOf(int background) const;

protected:
    QCoro::Task<> onEvent(ReadingControllerEvent event) override;

private:
    ReadingColors colors() const { return ReadingColors::of(state().background); }
};
