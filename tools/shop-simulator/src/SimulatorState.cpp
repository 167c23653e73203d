/*
 * Keeps session records and two settings in memory and builds e-book databases on disk when they
 * are first asked for. Construction generates the catalogue from the seed, then enters one demo
 * user under a fixed token, so a session exists before the first request. Lookups hand out copies,
 * and changes go back through methods that take the same lock, so server threads see whole
 * records. Book files have a lock of their own, so a slow build holds up no session lookup.
 */
#include "SimulatorState.h"

#include <stdexcept>

#include "BookDatabaseBuilder.h"
#include "CatalogueGenerator.h"

// The generator gets the member baseUrl_, because the parameter has already been moved from. This
// relies on baseUrl_ being declared before catalogue_ in the class, as members are initialised in
// declaration order.
SimulatorState::SimulatorState(std::uint64_t seed, std::string baseUrl,
                               std::filesystem::path dataDir)
    : seed_(seed),
      baseUrl_(std::move(baseUrl)),
      dataDir_(std::move(dataDir)),
      catalogue_(CatalogueGenerator::generate(seed, baseUrl_)) {
    // The same token keys the session record and the account entry, and the username is copied
    // from the record, so the two agree.
    users_[kDemoToken] = demoUser();
    accounts_.addAccount({.username = users_[kDemoToken].username,
                          .password = AccountBook::kDemoPassword,
                          .firstName = "Demo",
                          .lastName = "Foydalanuvchi",
                          .token = kDemoToken});
}

// The demo account owns the first titles of the featured reading order (two of them read),
// the first few other paid books and audiobooks, and the first two of the maker's free
// applications, which no paid order lists.
User SimulatorState::demoUser() const {
    User user;
    user.id = 1001;
    user.username = "demo@varaqon.uz";
    user.purchased = {213, 212, 185, 203};
    user.read = {213, 212};
    int books = 0;
    int audiobooks = 0;
    for (const MediaItem& item : catalogue_.items()) {
        // Titles by the featured author are skipped because the fixed ids above stand for them;
        // free titles are left out by comparing the price as text with "0".
        if (item.authorId == Catalogue::kFeaturedAuthorId || item.lang() == "qq" ||
            item.pricesum == "0") {
            continue;
        }
        if (item.mtype == "book" && books < 3) {
            user.purchased.insert(item.id);
            // The counter is tested before it grows, so only the first book found here is also
            // marked read.
            if (books++ == 0)
                user.read.insert(item.id);
        } else if (item.mtype == "audiobook" && audiobooks < 3) {
            user.purchased.insert(item.id);
            ++audiobooks;
        }
    }
    // Must run before the applications are added: the history is built from whatever is purchased
    // at this point, at most 4 + 3 + 3 titles.
    user.orders = Order::history(seed_, {user.purchased.begin(), user.purchased.end()});
    int apps = 0;
    for (const MediaItem& item : catalogue_.items()) {
        if (item.mtype == "app" && apps < 2) {
            user.purchased.insert(item.id);
            ++apps;
        }
    }
    return user;
}

// The caller gets a copy, so edits to it have no effect until they are passed to putUser(), which
// replaces the whole record.
std::optional<User> SimulatorState::userForToken(const std::string& token) const {
    std::lock_guard lock(mutex_);
    const auto found = users_.find(token);
    if (token.empty() || found == users_.end())
        return std::nullopt;
    return found->second;
}

void SimulatorState::putUser(const std::string& token, User user) {
    std::lock_guard lock(mutex_);
    users_[token] = std::move(user);
}

std::optional<User> SimulatorState::removeUser(const std::string& token) {
    std::lock_guard lock(mutex_);
    const auto found = users_.find(token);
    if (found == users_.end())
        return std::nullopt;
    User user = std::move(found->second);
    users_.erase(found);
    return user;
}

bool SimulatorState::markRead(const std::string& token, std::int64_t mediaId) {
    std::lock_guard lock(mutex_);
    const auto found = users_.find(token);
    if (token.empty() || found == users_.end())
        return false;
    found->second.read.insert(mediaId);
    return true;
}

bool SimulatorState::recordOrder(const std::string& token, Order order) {
    std::lock_guard lock(mutex_);
    const auto found = users_.find(token);
    if (token.empty() || found == users_.end())
        return false;
    // The ids are copied out before the order is moved into the history on the next line; after
    // the move they could no longer be relied on. Both changes happen under one lock, so no reader
    // sees a purchase without its order.
    found->second.purchased.insert(order.mediaIds.begin(), order.mediaIds.end());
    found->second.orders.push_back(std::move(order));
    return true;
}

std::string SimulatorState::networkType() const {
    std::lock_guard lock(mutex_);
    return networkType_;
}

void SimulatorState::setNetworkType(const std::string& type) {
    std::lock_guard lock(mutex_);
    networkType_ = type;
}

std::string SimulatorState::announcedVersion() const {
    std::lock_guard lock(mutex_);
    return announcedVersion_;
}

void SimulatorState::setAnnouncedVersion(const std::string& version) {
    std::lock_guard lock(mutex_);
    announcedVersion_ = version;
}

std::filesystem::path SimulatorState::bookFile(const MediaItem& book) {
    // The seed is part of the folder name so that a kept data folder never serves a book
    // generated from another seed.
    const std::filesystem::path folder = dataDir_ / ("seed-" + std::to_string(seed_)) / "books";
    const std::filesystem::path file = folder / (std::to_string(book.id) + ".db");
    // Held from the existence check to the rename, so two requests for one new book build it once.
    // Requests for other books wait as well.
    std::lock_guard lock(bookFilesMutex_);
    if (std::filesystem::exists(file))
        return file;
    std::filesystem::create_directories(folder);
    // Built under a temporary name and renamed, so a file at the final path is always whole.
    const std::filesystem::path partial = folder / (std::to_string(book.id) + ".db.partial");
    BookDatabaseBuilder::build(partial, seed_, book, catalogue_.chaptersOf(book.id));
    std::filesystem::rename(partial, file);
    return file;
}
