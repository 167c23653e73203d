#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>

#include "core/bloc/Bloc.h"
#include "core/qml/EngineObjects.h"
#include "features/audio/presentation/AudioEvent.h"
#include "features/audio/presentation/AudioState.h"

class AudioLocalDataSource;
class AudioRemoteDataSource;
class BookLocalDataSource;

// The audiobook open in the details page (one machine shared by every details page): its
// track list, the track search and the bookmarked tracks. The track list comes from the local
// store once it has been fetched, so an audiobook opened before lists its tracks offline.
class AudioBloc : public BLOC_BASE(AudioEvent, AudioState) {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // The instance the application root gives the screens of `engine`.
    static AudioBloc* create(QQmlEngine* engine, QJSEngine*) {
        return EngineObjects::get<AudioBloc>(engine);
    }

    AudioBloc(AudioRemoteDataSource& remote, AudioLocalDataSource& local,
              BookLocalDataSource& library, QObject* parent = nullptr);
    // Over the registry's data sources.
    explicit AudioBloc(QObject* parent);

protected:
    QCoro::Task<> onEvent(AudioEvent event) override;

private:
    QCoro::Task<> started(BookEntity book);
    void searched(const QString& text);
    void bookmarkChanged(const BookmarkActionEntity& action);
    void fileDeleted(const QString& path);

    AudioRemoteDataSource& remote_;
    AudioLocalDataSource& local_;
    BookLocalDataSource& library_;
};
