/*
 * Connects the audiobook details page to the shared audio, download and player machines. Page
 * actions become events for those machines or writes to the store, and their state changes come
 * back through three listeners that update the rows, the download-all control and the bound
 * properties. From QML, classBegin finds the services and componentComplete picks the audiobook;
 * open then starts the load. The first successful load collects the missing tracks and prepares
 * the first one for playing. The machines are shared with other pages, so their state is matched
 * against book_ before it is taken as this page's.
 */
#include "features/audio/presentation/AudioDetailsController.h"

#include <QFileInfo>
#include <QQmlEngine>
#include <algorithm>

#include "core/LogCategories.h"
#include "core/errors/ErrorHooks.h"
#include "core/extensions/StringExtension.h"
#include "core/qml/EngineObjects.h"
#include "features/audio/data/AudioLocalDataSource.h"
#include "features/audio/presentation/AudioBloc.h"
#include "features/audio/presentation/PlayerBloc.h"
#include "features/books/presentation/BookBloc.h"
#include "features/common/data/BookLocalDataSource.h"
#include "features/common/presentation/AppSnackBar.h"
#include "features/common/presentation/DownloadBloc.h"
#include "features/common/presentation/NetworkBloc.h"
#include "utils/AppFormatter.h"
#include "utils/FileService.h"

namespace {

bool containsTrack(const QList<AudioItemEntity>& tracks, qint64 id) {
    return std::any_of(tracks.begin(), tracks.end(),
                       [id](const AudioItemEntity& track) { return track.id == id; });
}

// Store writes started from a button; a failure goes to the error reporter.
void startDetached(QCoro::Task<> task) {
    // The task is passed as a parameter so that the coroutine frame owns it until it has finished;
    // a capture would end with the temporary lambda.
    [](QCoro::Task<> running) -> QCoro::Task<> {
        try {
            co_await std::move(running);
        } catch (const std::exception& error) {
            ErrorHooks::reportAsyncError(QString::fromUtf8(error.what()));
        }
    }(std::move(task));
}

}  // namespace

// The audio, download and player services must not be null, because attach uses them at once. The
// network service may be null and then counts as not being on TAS-IX.
AudioDetailsController::AudioDetailsController(Services services, BookEntity book, QObject* parent)
    : QObject(parent), services_(services), book_(std::move(book)) {
    attach();
}

AudioDetailsController::AudioDetailsController(QObject* parent) : QObject(parent) {}

// QML calls this before it assigns properties, so the requested audiobook id is not known yet; the
// audiobook is chosen in componentComplete.
void AudioDetailsController::classBegin() {
    QQmlEngine* engine = qmlEngine(this);
    services_ = Services{
        EngineObjects::get<AudioBloc>(engine), EngineObjects::get<AudioLocalDataSource>(engine),
        EngineObjects::get<PlayerBloc>(engine), EngineObjects::get<DownloadBloc>(engine),
        EngineObjects::get<NetworkBloc>(engine)};
    catalogue_ = EngineObjects::get<BookBloc>(engine);
    library_ = EngineObjects::get<BookLocalDataSource>(engine);
    // The network, catalogue and library objects are not required here, because their uses test
    // for null.
    if (!services_.audio || !services_.store || !services_.player || !services_.downloads) {
        qCWarning(lcRoot) << "the audiobook details page found no audio services in its engine";
        // Services found in part are dropped together, and no listener is registered.
        services_ = {};
        return;
    }
    attach();
}

void AudioDetailsController::componentComplete() {
    if (ready())
        book_ = bookFromEngine();
    emit changed();
}

// Looks for the fullest description of the requested audiobook: catalogue selection, then player,
// then library. For example, with 7 requested while the catalogue has 5 selected, the player's
// book is used if its id is 7, then the stored book 7, and otherwise an entity with nothing but
// the id 7 set. Without a request the catalogue selection is taken as it is.
BookEntity AudioDetailsController::bookFromEngine() const {
    const BookEntity selected = catalogue_ ? catalogue_->state().book : BookEntity{};
    if (requestedBookId_ < 0 || requestedBookId_ == selected.id)
        return selected;
    if (services_.player->state().book.id == requestedBookId_)
        return services_.player->state().book;
    if (library_) {
        if (std::optional<BookEntity> stored = library_->getBookById(requestedBookId_))
            return *stored;
    }
    BookEntity unknown;
    unknown.id = requestedBookId_;
    return unknown;
}

void AudioDetailsController::setBookId(qint64 id) {
    // Taken once, when the page is built.
    if (book_.id >= 0 || id == requestedBookId_)
        return;
    requestedBookId_ = id;
    emit changed();
}

// Listeners hear only later changes, so the current track and the current downloads are handed
// over once at the end. Each listener captures this and must be removed in the destructor.
void AudioDetailsController::attach() {
    rows_.setTasIxNetwork(onTasIxNetwork());
    audioListener_ =
        services_.audio->listen([this](const AudioState& previous, const AudioState& current) {
            audioStateChanged(previous, current);
        });
    downloadListener_ = services_.downloads->listen(
        [this](const DownloadState& previous, const DownloadState& current) {
            downloadStateChanged(previous, current);
        });
    playerListener_ = services_.player->listen([this](const PlayingState& previous,
                                                      const PlayingState& current) {
        // The player reports its position often; only a change of track, index, audiobook or
        // prepared track affects what is shown here.
        if (previous.audioItem.id == current.audioItem.id &&
            previous.currentIndex == current.currentIndex && previous.book.id == current.book.id &&
            previous.initialItem.id == current.initialItem.id) {
            return;  // a position report
        }
        rows_.setSelectedTrack(current.audioItem.id);
        emit changed();
    });
    rows_.setSelectedTrack(services_.player->state().audioItem.id);
    // An empty previous state makes a queue that is already filled count as a change, so a page
    // opened during a download shows it.
    downloadStateChanged(DownloadState{}, services_.downloads->state());
}

// Closing first clears the shared audio state if this page had opened it. The listeners are then
// removed, since they would otherwise call into a destroyed object.
AudioDetailsController::~AudioDetailsController() {
    if (!ready())
        return;
    close();
    services_.audio->unlisten(audioListener_);
    services_.downloads->unlisten(downloadListener_);
    services_.player->unlisten(playerListener_);
}

QString AudioDetailsController::bookTitle() const {
    return translate(book_.title, book_.lang);
}

// While the player holds another audiobook, the title is that of the prepared track, not of the
// one playing.
QString AudioDetailsController::trackTitle() const {
    if (!ready())
        return {};
    const PlayingState& player = services_.player->state();
    return translate(isCurrentBook() ? player.audioItem.title : player.initialItem.title,
                     book_.lang);
}

QString AudioDetailsController::downloadAllLabel() const {
    return AppFormatter::formatBytes(downloadAll_.remainingBytes());
}

// Does nothing without an audiobook or when already open. open_ is set before the event is added,
// so anything the load triggers finds the page open.
void AudioDetailsController::open() {
    if (!ready() || open_ || book_.id < 0)
        return;
    FileService::instance().openAudioDir(book_.id);
    open_ = true;
    services_.audio->add(audio_event::Started{book_});
}

// May be called repeatedly, also by the destructor: only the first call after open clears the
// shared state.
void AudioDetailsController::close() {
    if (!ready() || !open_)
        return;
    open_ = false;
    services_.audio->add(audio_event::ClearData{});
}

// Only a failed load of this audiobook is repeated; a running or finished one is left alone.
void AudioDetailsController::retry() {
    if (!ready() || !open_ || status() != static_cast<int>(SubmissionStatus::failure))
        return;
    services_.audio->add(audio_event::Started{book_});
}

// The static empty state gives the reference something lasting to point to when there are no
// services.
const AudioState& AudioDetailsController::audioState() const {
    static const AudioState none;
    return ready() ? services_.audio->state() : none;
}

// The shared machine may hold another audiobook. If it has loaded 5 while this page shows 7, the
// status here is initial, not success.
int AudioDetailsController::status() const {
    return static_cast<int>(audioState().book.id == book_.id ? audioState().status
                                                             : SubmissionStatus::initial);
}

QString AudioDetailsController::error() const {
    return status() == static_cast<int>(SubmissionStatus::failure) ? audioState().error : QString();
}

int AudioDetailsController::sectionType() const {
    return static_cast<int>(audioState().sectionType);
}

QString AudioDetailsController::query() const {
    return audioState().query;
}

int AudioDetailsController::trackCount() const {
    return static_cast<int>(audioState().audios.size());
}

bool AudioDetailsController::onTasIxNetwork() const {
    return services_.network && services_.network->state().networkType == NetworkType::tasIx;
}

// Rows are rebuilt only when something that selects or fills them changed. Deleting a file leaves
// the track list as it is, so that case refreshes just the file marks.
void AudioDetailsController::audioStateChanged(const AudioState& previous,
                                               const AudioState& current) {
    if (current.book.id != book_.id)
        return;
    if (previous.audios != current.audios || previous.searchingResult != current.searchingResult ||
        previous.sectionType != current.sectionType || previous.book.id != current.book.id) {
        showRows();
    }
    if (previous.fileStatus != current.fileStatus)
        rows_.refreshFiles();
    // Reacts to the step into success, not to success itself; a later bookmark or search change
    // therefore does not prepare the player again.
    if (previous.status != SubmissionStatus::success &&
        current.status == SubmissionStatus::success) {
        // The missing tracks are collected once for the life of this controller, even if the
        // audiobook is loaded again.
        if (!collected_) {
            collected_ = true;
            QList<AudioItemEntity> missing;
            QStringList urls;
            // Starts at 1 because preparePlayer fetches the first track by itself. With three
            // tracks of which the third is on disk, only the second is collected.
            for (qsizetype i = 1; i < current.audios.size(); ++i) {
                const AudioItemEntity& track = current.audios[i];
                if (trackPresent()(track))
                    continue;
                missing.append(track);
                // Added together with the track, so both lists have the same length and urls[i]
                // belongs to missing[i].
                urls.append(onTasIxNetwork() ? track.tasixUrl : track.awsUrl);
            }
            downloadAll_.collect(missing, urls, book_.id);
        }
        preparePlayer();
    }
    emit changed();
}

// Builds the rows from the section on show. Bookmarks are filtered from the full list on each
// call, so a track whose bookmark is removed leaves the section at the next rebuild.
void AudioDetailsController::showRows() {
    const AudioState& state = audioState();
    QList<AudioItemEntity> shown;
    switch (state.sectionType) {
        case SectionType::sections:
            shown = state.audios;
            break;
        case SectionType::bookmarks:
            for (const AudioItemEntity& track : state.audios) {
                if (track.isSaved)
                    shown.append(track);
            }
            break;
        case SectionType::search:
            shown = state.searchingResult;
            break;
    }
    for (AudioItemEntity& track : shown)
        track = track.copyWith(std::nullopt, book_.id);
    // The network is read again at each rebuild, since it may have changed since attach.
    rows_.setTasIxNetwork(onTasIxNetwork());
    rows_.setTracks(shown, book_.id, book_.lang);
}

// Handles row progress, the failure message and the download-all control in one pass, and
// announces a change only when the download-all control reports one.
void AudioDetailsController::downloadStateChanged(const DownloadState& previous,
                                                  const DownloadState& current) {
    const DownloadModel& running = current.currentDownloading;
    rows_.setDownloads({running.url, running.received, running.total, current.queue});
    // The comparison with the previous failure shows a message once, not again at each progress
    // report that still carries it. A page that is not open stays silent.
    if (open_ && !current.lastFailure.url.isEmpty() &&
        !(previous.lastFailure == current.lastFailure))
        AppSnackBar::instance().showFailure(current.lastFailure.message);
    bool rowChanged = false;
    if (previous.queue != current.queue) {
        rows_.refreshFiles();  // a finished transfer leaves the queue with its file written
        rowChanged = downloadAll_.settle(current.queue, trackPresent());
    }
    // progress is called first on purpose: with the operands swapped, a true rowChanged would skip
    // the call and lose the progress update.
    if (!(previous.currentDownloading == running))
        rowChanged = downloadAll_.progress(running) || rowChanged;
    if (rowChanged)
        emit changed();
}

// Gives the player the first track without starting it, downloading the file first if it is not
// there. A player whose track belongs to this audiobook is left undisturbed.
void AudioDetailsController::preparePlayer() {
    const QList<AudioItemEntity>& tracks = audioState().audios;
    if (tracks.isEmpty() || containsTrack(tracks, services_.player->state().audioItem.id))
        return;  // back at the audiobook that is playing
    // A copy is needed, as the callback may run long after the state that holds the list has been
    // replaced.
    const AudioItemEntity first = tracks.first().copyWith(std::nullopt, book_.id);
    const QString url = first.preferredUrl();
    if (QFileInfo::exists(trackPath(first))) {
        services_.player->add(player_event::Initial{first});
        return;
    }
    QPointer<AudioDetailsController> self(this);
    PlayerBloc* player = services_.player;
    // The page may be closed or destroyed before the download ends; the track is then not handed
    // to the player.
    auto onDone = [self, player, first] {
        if (self && self->open_)
            player->add(player_event::Initial{first});
    };
    services_.downloads->add(
        download_event::AddToQueue{url, book_.id, first.fileSize, std::move(onDone), true});
}

DownloadAllControl::IsPresent AudioDetailsController::trackPresent() const {
    // The list rows and the download-all row look for the file named after the internet
    // address.
    return [bookId = book_.id](const AudioItemEntity& track) {
        return FileService::instance().existsAudio(bookId, track.getAwsName());
    };
}

// The file is named after the preferred address, the same one preparePlayer downloads from.
QString AudioDetailsController::trackPath(const AudioItemEntity& track) const {
    return FileService::instance().getAudioPath(book_.id,
                                                track.preferredUrl().section(QLatin1Char('/'), -1));
}

// The pointer leads into the row list and holds only until the rows are next replaced. A row
// outside the list gives null: with three rows, 0 to 2 are valid and 3 is not.
const AudioItemEntity* AudioDetailsController::rowTrack(int row) const {
    const QList<AudioItemEntity>& tracks = rows_.tracks();
    return row >= 0 && row < tracks.size() ? &tracks[row] : nullptr;
}

void AudioDetailsController::selectSection(int sectionType) {
    if (!ready())
        return;
    // The number comes from the page, so it is checked before the cast; a value beyond search
    // would match no case in showRows.
    if (sectionType < 0 || sectionType > static_cast<int>(SectionType::search))
        return;
    services_.audio->add(audio_event::SectionTypeSelected{static_cast<SectionType>(sectionType)});
}

void AudioDetailsController::search(const QString& text) {
    if (!ready())
        return;
    services_.audio->add(audio_event::Searched{text});
}

// Tapping the track already in the player toggles it, and any other track is started. The playlist
// is replaced only if the tapped track is not in it, so moving between tracks of the loaded
// audiobook keeps it.
void AudioDetailsController::tapTrack(int row) {
    if (!ready())
        return;
    const AudioItemEntity* track = rowTrack(row);
    if (!track || !rows_.isDownloaded(row))
        return;  // nothing to play: the row offers its download instead
    const PlayingState& player = services_.player->state();
    if (player.status == PlayerStatus::initial || player.audioItem.id != track->id)
        services_.player->add(player_event::Started{*track});
    else
        services_.player->add(player_event::PlayAndPause{});
    if (!containsTrack(player.audioItems, track->id))
        setPlaylist();
}

// Takes all tracks of the audiobook, even when a bookmark or search row was tapped, so playing can
// go on beyond the rows on show.
void AudioDetailsController::setPlaylist() {
    QList<AudioItemEntity> playlist;
    for (const AudioItemEntity& track : audioState().audios)
        playlist.append(track.copyWith(std::nullopt, book_.id));
    services_.player->add(player_event::SetAudios{playlist, book_});
}

void AudioDetailsController::downloadTrack(int row) {
    if (!ready())
        return;
    if (const AudioItemEntity* track = rowTrack(row)) {
        // The empty function means nothing has to run here when the transfer ends; the row learns
        // of it through the download listener.
        services_.downloads->add(download_event::AddToQueue{
            rows_.downloadUrl(row), book_.id, track->fileSize, {}, false});
    }
}

void AudioDetailsController::cancelTrack(int row) {
    if (!ready())
        return;
    if (rowTrack(row))
        services_.downloads->add(download_event::Cancelled{rows_.queueUrl(row), false});
}

// The file is removed by the audio machine, and its fileStatus change leads back to refreshFiles.
// The path uses the internet address name, the same name trackPresent looks for.
void AudioDetailsController::deleteTrack(int row) {
    if (!ready())
        return;
    if (const AudioItemEntity* track = rowTrack(row)) {
        services_.audio->add(audio_event::FileDeleted{
            FileService::instance().getAudioPath(book_.id, track->getAwsName())});
    }
}

// The row is not touched here. The store writes the flag and signals it, the audio machine changes
// its track, and the resulting state rebuilds the rows.
void AudioDetailsController::removeBookmark(int row) {
    if (!ready())
        return;
    if (const AudioItemEntity* track = rowTrack(row))
        startDetached(services_.store->removeAudioFromFavorite(track->id));
}

// One button both cancels and starts. start is given the file check again, and when it returns no
// items nothing is queued.
void AudioDetailsController::toggleDownloadAll() {
    if (!ready())
        return;
    if (!downloadAll_.isVisible())
        return;
    if (downloadAll_.isDownloading()) {
        services_.downloads->add(download_event::CancelledAll{downloadAll_.cancel()});
    } else if (QList<DownloadModel> items = downloadAll_.start(trackPresent()); !items.isEmpty()) {
        services_.downloads->add(download_event::AddAllToQueue{std::move(items)});
    }
    emit changed();
}

// The id test keeps a page without an audiobook from counting as current when the player's id is
// equally negative.
bool AudioDetailsController::isCurrentBook() const {
    return ready() && book_.id >= 0 && services_.player->state().book.id == book_.id;
}

const AudioItemEntity* AudioDetailsController::currentTrack() const {
    // The track the page's player shows: the playing one when it plays this audiobook,
    // otherwise the prepared first track.
    const QList<AudioItemEntity>& tracks = audioState().audios;
    // The player's index is applied to this page's track list, and an index outside it gives null,
    // as with an empty list before the load.
    const int index = isCurrentBook() ? services_.player->state().currentIndex : 0;
    return index >= 0 && index < tracks.size() ? &tracks[index] : nullptr;
}

bool AudioDetailsController::currentTrackSaved() const {
    const AudioItemEntity* track = currentTrack();
    return track && track->isSaved;
}

// The direction comes from the state on show, which follows the store through its signal; nothing
// is changed here in advance.
void AudioDetailsController::toggleCurrentBookmark() {
    if (!ready())
        return;
    const AudioItemEntity* track = currentTrack();
    if (!track)
        return;
    startDetached(track->isSaved ? services_.store->removeAudioFromFavorite(track->id)
                                 : services_.store->addAudioToFavorite(track->id));
}

// Resumes or pauses this audiobook, or switches the player over to its prepared track.
void AudioDetailsController::playPause() {
    if (!ready())
        return;
    const PlayingState& player = services_.player->state();
    const bool current = isCurrentBook();
    // The playlist is set when there is none, or when the player is on another audiobook and its
    // list lacks the prepared track. If another audiobook is playing tracks 1 to 3 and track 10 is
    // prepared, the list is replaced before 10 is started.
    if (player.audioItems.isEmpty() ||
        (!current && !containsTrack(player.audioItems, player.initialItem.id))) {
        setPlaylist();
    }
    if (current)
        services_.player->add(player_event::PlayAndPause{});
    else
        services_.player->add(player_event::Started{player.initialItem});
}
