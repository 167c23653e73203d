/*
 * Generates the whole catalogue from a seed by giving each record its own random stream, keyed by
 * seed, record id and a salt. Builder creates the authors first, then the items, which look up
 * their author's name, and with each item its chapters or tracks. It then rebuilds one audiobook
 * at full length, counts titles per author and moves everything into the Catalogue. Within one
 * stream the order of draws matters: a new draw in the middle changes the values drawn after it
 * for that record.
 */
#include "CatalogueGenerator.h"

#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "ReadingOrderTitles.h"

#include "Random.h"
#include "TextComposer.h"

namespace {

// Together with kAppCount this reserves ids 300 to 305 for apps.
constexpr std::int64_t kFirstAppId = 300;
constexpr std::int64_t kAppCount = 6;
const std::set<std::int64_t> kKarakalpakIds = {298, 299};
const char* kFeaturedAuthorName = "Сарвозбек Нуриддинов";

// Salts keep the draws of different aspects of one record independent.
enum Salt : std::uint64_t { kItemSalt = 1, kAuthorSalt, kTrackSalt, kChapterSalt };

std::set<std::int64_t> readingOrderIds() {
    std::set<std::int64_t> ids;
    for (const auto& stage : Catalogue::featuredReadingOrder())
        ids.insert(stage.begin(), stage.end());
    return ids;
}

// The reading order's titles as the application lists them (Uzbek, Cyrillic script).
const std::map<std::int64_t, std::string>& readingOrderTitles() {
    // The JSON is parsed once, on first use. A record without an id or title makes at() throw, and
    // a repeated id keeps its last title.
    static const std::map<std::int64_t, std::string> titles = [] {
        std::map<std::int64_t, std::string> map;
        for (const auto& record : nlohmann::json::parse(kReadingOrderTitlesJson))
            map[record.at("id").get<std::int64_t>()] = record.at("title").get<std::string>();
        return map;
    }();
    return titles;
}

TextScript authorScript(std::int64_t authorId) {
    // By the remainder rule below, author 2 would write in Latin script (2 % 3 = 2), so the
    // featured author needs this early return.
    if (authorId == Catalogue::kFeaturedAuthorId)
        return TextScript::uzbekCyrillic;
    static const TextScript scripts[] = {TextScript::russian, TextScript::uzbekCyrillic,
                                         TextScript::uzbekLatin};
    // Author 3 gets Russian, 4 Uzbek Cyrillic and 5 Uzbek Latin.
    return scripts[authorId % 3];
}

// Days since 1970-01-01 to a civil date (proleptic Gregorian).
void civilFromDays(std::int64_t days, int& year, int& month, int& day) {
    // Moves day 0 from 1970-01-01 to 0000-03-01. With years starting in March, the leap day is the
    // last day of a year and month lengths follow one formula.
    days += 719468;
    // An era is 400 years, or 146097 days. Integer division rounds towards zero, so negative days
    // are shifted first to round down instead.
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    // Takes out the leap days before dividing by 365: one per 1460 days, with the century
    // exceptions put back and the era's last day kept in its final year.
    const unsigned yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // mp counts months from March as 0, and five months in a row span 153 days. For day 17897 the
    // shifted value is 737365, giving era 5, dayOfEra 6880, yearOfEra 18 and dayOfYear 306. Then
    // mp is 10, the day 1 and the month 1.
    const unsigned mp = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the March-based year that began the year before, so they add
    // one: 18 + 5 * 400 + 1 = 2019.
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2));
}

std::string dateText(std::int64_t days) {
    int year = 0, month = 0, day = 0;
    civilFromDays(days, year, month, day);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

std::string dateTimeText(std::int64_t days, Random& random) {
    char time[32];
    std::snprintf(time, sizeof time, " %02d:%02d:%02d", random.between(0, 23),
                  random.between(0, 59), random.between(0, 59));
    return dateText(days) + time;
}

void assignDates(MediaItem& item, Random& random) {
    const std::int64_t firstDay = 17897;  // 2019-01-01
    // Both other dates are measured from this day, so the release date is never after the day of
    // entry and the update date never before it.
    const std::int64_t entered = firstDay + random.between(0, 1700);
    item.releaseDate = dateText(entered - random.between(0, 400));
    item.entered = dateTimeText(entered, random);
    item.updated = dateTimeText(entered + random.between(0, 300), random);
}

// Prices are whole thousands from 5000 to 60000, kept as text. Apps and about a tenth of the other
// titles cost "0" and return early, without an old price or campaign.
void assignPrice(MediaItem& item, Random& random) {
    if (item.mtype == "app" || random.chance(10)) {
        item.pricesum = "0";
        return;
    }
    const int price = random.between(5, 60) * 1000;
    item.pricesum = std::to_string(price);
    // A single roll splits the paid titles: 1 to 20 get a higher old price, 21 to 23 an equal one,
    // and the rest none. A price of 25000 with a second draw of 7 gives the old price 32000. Only
    // the first group can be in a campaign.
    const int roll = random.between(1, 100);
    if (roll <= 20) {
        item.oldPrice = std::to_string(price + random.between(2, 30) * 1000);
        item.isCampaign = random.chance(50);
    } else if (roll <= 23) {
        item.oldPrice = item.pricesum;  // listed with an old price that is no discount
    }
}

std::string htmlContents(const std::vector<Chapter>& chapters) {
    std::string html = "<ol>";
    for (const Chapter& chapter : chapters)
        html += "<li>" + chapter.name + "</li>";
    return html + "</ol>";
}

// Good for one catalogue only, since build moves the collected containers out at the end.
class Builder {
public:
    Builder(std::uint64_t seed, std::string baseUrl) : seed_(seed), base_(std::move(baseUrl)) {}

    Catalogue build() {
        // Authors must exist before the items, because buildItem reads names from authors_.
        buildAuthors();
        const std::set<std::int64_t> featured = readingOrderIds();
        for (std::int64_t id = 1; id <= CatalogueGenerator::kMediaCount; ++id) {
            items_.push_back(buildItem(id, featured.count(id) > 0));
        }
        // The long audiobook: the last one of the catalogue.
        for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
            if (item->mtype == "audiobook") {
                // buildItem has already given this audiobook 3 to 8 tracks. The second call
                // replaces both its track list and its contents, as buildTracks assigns them
                // rather than appending.
                buildTracks(*item, Catalogue::kLongAudiobookTracks);
                break;
            }
        }
        // Must run before the return below, which empties items_ and authors_.
        countAuthorTitles();
        return Catalogue(std::move(items_), std::move(authors_), std::move(tracks_),
                         std::move(chapters_));
    }

private:
    // Authors are added in id order from 1, so author id sits at index id - 1. buildItem and
    // countAuthorTitles index by that rule, and the newcomer goes last to keep it.
    void buildAuthors() {
        for (std::int64_t id = 1; id <= CatalogueGenerator::kAuthorCount; ++id) {
            Random random = Random::forKey(seed_, id, kAuthorSalt);
            const TextScript script = authorScript(id);
            Author author;
            author.id = id;
            author.name = id == Catalogue::kFeaturedAuthorId
                              ? kFeaturedAuthorName
                              : TextComposer::personName(script, random);
            author.photo = base_ + "/files/aws/images/author-" + std::to_string(id) + ".png";
            author.thumb = author.photo + "?size=thumb";
            author.content = TextComposer::paragraph(script, random, random.between(2, 3));
            authors_.push_back(author);
        }
        // A newly listed author: no photo yet and no titles in the catalogue.
        Random random = Random::forKey(seed_, CatalogueGenerator::kNewAuthorId, kAuthorSalt);
        Author newcomer;
        newcomer.id = CatalogueGenerator::kNewAuthorId;
        newcomer.name = TextComposer::personName(TextScript::uzbekLatin, random);
        authors_.push_back(newcomer);
    }

    MediaItem buildItem(std::int64_t id, bool inReadingOrder) {
        Random random = Random::forKey(seed_, id, kItemSalt);
        MediaItem item;
        item.id = id;
        // Apps bypass the author and script choices: they get a fixed author name, and authorId
        // keeps its default.
        if (id >= kFirstAppId && id < kFirstAppId + kAppCount) {
            item.mtype = "app";
            item.script = TextScript::uzbekLatin;
            item.author = "Varaqon";
            item.categoryId = 30;
            item.title = TextComposer::appTitle(static_cast<int>(id - kFirstAppId));
        } else {
            // Titles of the reading order are books without a draw. Of the others, about 30
            // percent become audiobooks.
            item.mtype = !inReadingOrder && random.chance(30) ? "audiobook" : "book";
            // Audiobooks whose id is a multiple of 5 go to the featured author. The random choice
            // for the remaining titles can also land on that author.
            item.authorId = inReadingOrder || (item.mtype == "audiobook" && id % 5 == 0)
                                ? Catalogue::kFeaturedAuthorId
                                : random.between(1, CatalogueGenerator::kAuthorCount);
            // The author's script is only the starting point. The two conditions below can replace
            // it, and this must be settled before the title, description and chapter names are
            // composed from it.
            item.script = authorScript(item.authorId);
            if (inReadingOrder && random.chance(20))
                item.script = TextScript::uzbekLatin;
            if (kKarakalpakIds.count(id))
                item.script = TextScript::karakalpak;
            item.author = authors_[item.authorId - 1].name;
            item.categoryId = item.mtype == "book" ? random.between(1, 12) : random.between(20, 24);
            // Drawn even when a listed title replaces it, so the description, dates and price that
            // follow do not depend on which titles are listed.
            item.title = TextComposer::title(item.script, random);
            const auto listed = readingOrderTitles().find(id);
            if (inReadingOrder && listed != readingOrderTitles().end()) {
                // The listed titles are in Cyrillic, so an item in another script gets a
                // transliteration.
                item.title = item.script == TextScript::uzbekCyrillic
                                 ? listed->second
                                 : TextComposer::toLatin(listed->second);
            }
        }
        item.description = TextComposer::paragraph(item.script, random, random.between(2, 4));
        item.image = base_ + "/files/aws/images/cover-" + std::to_string(id) + ".png";
        item.thumb = item.image + "?size=thumb";
        // The id at the end keeps addresses distinct when two titles give the same slug.
        item.friendlyUrl = TextComposer::slug(item.title) + "-" + std::to_string(id);
        assignDates(item, random);
        assignPrice(item, random);
        if (item.mtype == "book")
            buildChapters(item);
        if (item.mtype == "audiobook")
            buildTracks(item);
        if (item.mtype == "app")
            item.contents = "<p>" + item.description + "</p>";
        return item;
    }

    // A book has 5 to 12 chapters of 6 to 24 pages; the long book has 60 chapters that add
    // up to its page count.
    void buildChapters(MediaItem& item) {
        // A separate salt keeps chapter draws out of the item's own stream, so changing them
        // leaves titles, dates and prices alone.
        Random random = Random::forKey(seed_, item.id, kChapterSalt);
        const bool longBook = item.id == Catalogue::kLongBookId;
        std::vector<Chapter> chapters;
        const int count = longBook ? 60 : random.between(5, 12);
        int pages = 0;
        for (int n = 1; n <= count; ++n) {
            Chapter chapter{TextComposer::chapterName(item.script, n, random),
                            longBook ? random.between(40, 60) : random.between(6, 24)};
            if (longBook && n == count)
                chapter.pages = Catalogue::kLongBookPages - pages;
            pages += chapter.pages;
            chapters.push_back(std::move(chapter));
        }
        item.contents = htmlContents(chapters);
        chapters_[item.id] = std::move(chapters);
    }

    // An audiobook has 3 to 8 tracks unless a count is given.
    void buildTracks(MediaItem& item, int trackCount = 0) {
        Random random = Random::forKey(seed_, item.id, kTrackSalt);
        std::vector<AudioTrack> tracks;
        std::string contents;
        // Drawn even when a count is given, so the stream stands at the same point either way. The
        // long audiobook's first tracks therefore keep the lengths and titles of its first build.
        const int draw = random.between(3, 8);
        const int count = trackCount > 0 ? trackCount : draw;
        for (int n = 1; n <= count; ++n) {
            AudioTrack track;
            track.id = item.id * 1000 + n;  // unique across audiobooks, up to 999 tracks each
            track.audiobookId = item.id;
            track.order = n;
            track.seconds = random.between(3, 10);
            track.tasIx = item.id % 2 == 0;
            track.title = TextComposer::trackTitle(item.script, n, random);
            char name[32];
            // The width depends on the total, not on n, so names within one audiobook sort in
            // track order: track01.wav among 8 tracks, track001.wav among 200.
            std::snprintf(name, sizeof name, count > 99 ? "track%03d.wav" : "track%02d.wav", n);
            track.fileName = name;
            const std::string path = "/audio/" + std::to_string(item.id) + "/" + track.fileName;
            track.tasixUrl = base_ + "/files/tasix" + path;
            track.awsUrl = base_ + "/files/aws" + path;
            // Track titles are joined with "|" and nothing goes before the first, unlike a book's
            // contents, which is an HTML list.
            contents += (n > 1 ? "|" : "") + track.title;
            tracks.push_back(std::move(track));
        }
        item.contents = contents;
        tracks_[item.id] = std::move(tracks);
    }

    void countAuthorTitles() {
        for (const MediaItem& item : items_) {
            // Keeps the index below within authors 1 to kAuthorCount, skipping items without such
            // an author.
            if (item.authorId < 1 || item.authorId > CatalogueGenerator::kAuthorCount)
                continue;
            Author& author = authors_[item.authorId - 1];
            const bool audio = item.mtype == "audiobook";
            const std::string lang = item.lang();
            // count refers to one of the author's six counters, so the increment changes the
            // author itself. A language other than "ru" or "qq" counts as Uzbek.
            int& count = lang == "ru"   ? (audio ? author.audioCountRu : author.bookCountRu)
                         : lang == "qq" ? (audio ? author.audioCountQq : author.bookCountQq)
                                        : (audio ? author.audioCountUz : author.bookCountUz);
            ++count;
        }
    }

    std::uint64_t seed_;
    std::string base_;
    std::vector<MediaItem> items_;
    std::vector<Author> authors_;
    std::map<std::int64_t, std::vector<AudioTrack>> tracks_;
    std::map<std::int64_t, std::vector<Chapter>> chapters_;
};

}  // namespace

Catalogue CatalogueGenerator::generate(std::uint64_t seed, const std::string& baseUrl) {
    return Builder(seed, baseUrl).build();
}
