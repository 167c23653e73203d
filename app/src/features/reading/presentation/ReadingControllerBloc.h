#pragma once

#include <QtQml/qqmlregistration.h>
#include "core/bloc/Bloc.h"
#include "features/reading/presentation/ReadingControllerEvent.h"
#include "features/reading/presentation/ReadingControllerState.h"

// The reader's display settings. Font size and background are remembered in the settings
// ("reading_font_size", "reading_background") for every book and run; a change is stored
// before it is published, so the stored choice is never behind the one shown.
class ReadingControllerBloc : public BLOC_BASE(ReadingControllerEvent, ReadingControllerState) {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ReadingControllerBloc(QObject* parent = nullptr);

protected:
    QCoro::Task<> onEvent(ReadingControllerEvent event) override;
};
