/*
 * Handles the events of the open audiobook and emits a new state for each step. Loading tries
 * three sources in turn: stored tracks, the stored audiobook record, then the server, whose answer
 * is written to the stores before it is shown. Bookmarks are not changed here directly: the local
 * store writes them and signals back, and the signal becomes an event that updates the track in
 * the state. The state is shared by the pages, so results are matched against the audiobook id.
 */
#include "features/audio/presentation/AudioBloc.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include "core/data/ServiceLocator.h"
#include "features/audio/data/AudioLocalDataSource.h"
#include "features/audio/data/AudioRemoteDataSource.h"
#include "features/books/domain/TitleMatch.h"
#include "features/common/data/BookLocalDataSource.h"

using namespace audio_event;

namespace {

// Server tracks carry no audiobook id, so it is set on the copies shown in the state, as
// putAudioItems does for the stored ones.
QList<AudioItemEntity> withBookId(const QList<AudioItemEntity>& items, qint64 bookId) {
    QList<AudioItemEntity> tracks;
    tracks.reserve(items.size());
    for (const AudioItemEntity& item : items)
        tracks.append(item.copyWith(std::nullopt, bookId));
    return tracks;
}

}  // namespace

AudioBloc::AudioBloc(AudioRemoteDataSource& remote, AudioLocalDataSource& local,
                     BookLocalDataSource& library, QObject* parent)
    : Bloc(AudioState{}, parent), remote_(remote), local_(local), library_(library) {
    // The signal is turned into an event instead of changing the state here, so bookmark changes
    // take the same path through onEvent as everything else.
    track(connect(&local_, &AudioLocalDataSource::bookmarkChanged, this,
                  [this](const BookmarkActionEntity& action) {
                      if (action.value)
                          add(AddToBookmarks{action});
                      else
                          add(RemoveToBookmarks{action});
                  }));
}

AudioBloc::AudioBloc(QObject* parent)
    : AudioBloc(locator().get<AudioRemoteDataSource>(), locator().get<AudioLocalDataSource>(),
                locator().get<BookLocalDataSource>(), parent) {}

QCoro::Task<> AudioBloc::onEvent(AudioEvent event) {
    if (auto* started = std::get_if<Started>(&event)) {
        co_await this->started(started->book);
    } else if (auto* selected = std::get_if<SectionTypeSelected>(&event)) {
        AudioState next = state();
        next.sectionType = selected->sectionType;
        emitState(next);
    } else if (auto* search = std::get_if<Searched>(&event)) {
        searched(search->text);
    } else if (auto* added = std::get_if<AddToBookmarks>(&event)) {
        bookmarkChanged(added->action);
    } else if (auto* removed = std::get_if<RemoveToBookmarks>(&event)) {
        bookmarkChanged(removed->action);
    } else if (std::holds_alternative<ClearData>(event)) {
        emitState(AudioState{});
    } else if (auto* deleted = std::get_if<FileDeleted>(&event)) {
        fileDeleted(deleted->path);
    }
}

// The loading state keeps the tracks, section and query already present; ClearData is what resets
// them.
QCoro::Task<> AudioBloc::started(BookEntity book) {
    AudioState loading = state();
    loading.book = book;
    loading.status = SubmissionStatus::inProgress;
    loading.error.clear();
    emitState(loading);

    // Stored tracks end the load without a request. They come in ascending track id order, and the
    // audio member is left as it was.
    if (QList<AudioItemEntity> stored = local_.getAudioByBookId(book.id); !stored.isEmpty()) {
        AudioState next = state();
        next.audios = std::move(stored);
        next.status = SubmissionStatus::success;
        emitState(next);
        co_return;
    }
    // The audiobook record is stored but its tracks are not: they are copied into the track box,
    // so the next load finds them in the first step.
    if (const std::optional<AudioModel> audio = local_.getAudio(book.id)) {
        co_await local_.putAudioItems(audio->items, book.id);
        AudioState next = state();
        next.audio = *audio;
        next.audios = withBookId(audio->items, book.id);
        next.status = SubmissionStatus::success;
        emitState(next);
        co_return;
    }

    // This object may be destroyed during the request. The guard detects that, and the local
    // references let the store writes go on without touching a member.
    QPointer<AudioBloc> self(this);
    AudioLocalDataSource& local = local_;
    BookLocalDataSource& library = library_;
    const auto answer = co_await remote_.getAudioDetails(book.id);
    if (answer.isRight()) {
        // The stores outlive the machine and take the tracks even when it has closed.
        co_await library.addToDownloads(book.id);
        co_await local.putAudioItems(answer.right().items, book.id);
    }
    // The page may have closed or moved on to another audiobook meanwhile.
    if (!self || isClosed() || state().book.id != book.id)
        co_return;
    // The state is read again after the waits, so a section or query chosen meanwhile is kept.
    AudioState next = state();
    if (answer.isLeft()) {
        next.error = answer.left().message;
        next.status = SubmissionStatus::failure;
    } else {
        next.audio = answer.right();
        next.audios = withBookId(answer.right().items, book.id);  // server order
        next.status = SubmissionStatus::success;
    }
    emitState(next);
}

// Searches all tracks of the audiobook, not the section on show. Text and titles go through the
// same key function, so they are compared in the same form. Empty text clears the result instead
// of matching every title.
void AudioBloc::searched(const QString& text) {
    AudioState next = state();
    next.query = text;
    next.searchingResult.clear();
    if (!text.isEmpty()) {
        const QString key = TitleMatch::key(text);
        for (const AudioItemEntity& item : next.audios) {
            if (TitleMatch::key(item.title).contains(key))
                next.searchingResult.append(item);
        }
    }
    emitState(next);
}

// A track outside the open audiobook changes nothing and emits no state.
void AudioBloc::bookmarkChanged(const BookmarkActionEntity& action) {
    AudioState next = state();
    for (AudioItemEntity& item : next.audios) {
        if (item.id == action.id) {
            item = item.copyWith(action.value);
            emitState(next);
            return;
        }
    }
}

// inProgress is emitted before the result so that two successful deletions in a row are both
// visible as changes of fileStatus; listeners that compare old and new status would miss the
// second one otherwise. A path that is not a file is ignored.
void AudioBloc::fileDeleted(const QString& path) {
    if (!QFileInfo(path).isFile())
        return;
    AudioState next = state();
    next.fileStatus = SubmissionStatus::inProgress;
    emitState(next);
    next.fileStatus = QFile::remove(path) ? SubmissionStatus::success : SubmissionStatus::failure;
    emitState(next);
}
