/*
 * Offers a fixed table of panel entries as a list model and works out from three flags which of
 * them are shown. Hidden entries stay in the model as rows whose "shown" role is false, so a
 * changed flag never inserts or removes rows. Each flag's update follows the same path: compare,
 * store, announce the role for the rows, then emit the flag's own signal.
 */
#include "features/navigator/presentation/NavigationBarModel.h"

#include "core/storage/AppPref.h"

namespace {
using Shown = NavigationBarItem::Shown;
using Action = NavigationBarItem::Action;

// These strings are what the "action" role gives the screens, so a change here must be matched
// there.
QString actionName(Action action) {
    switch (action) {
        case Action::about:
            return QStringLiteral("about");
        case Action::logout:
            return QStringLiteral("logout");
        case Action::selectPage:
            break;
    }
    return QStringLiteral("page");
}
}  // namespace

NavigationBarModel::NavigationBarModel(QObject* parent) : QAbstractListModel(parent) {
    // Takes over the stored preference at construction; the connection below follows later changes
    // of that key only.
    readOnlySarvoz();
    connect(AppPref::notifier(), &AppPrefNotifier::keyChanged, this, [this](const QString& key) {
        if (key == AppPref::kOnlySarvoz)
            readOnlySarvoz();
    });
}

// Entries that leave out the last fields get the struct's defaults: always shown, selecting a
// page, without a switch. The books entry is one of them. The table is built once, so the
// references handed out stay valid.
const QList<NavigationBarItem>& NavigationBarModel::items() {
    static const QList<NavigationBarItem> kItems = {
        {0, QStringLiteral("nav.sarvoz"), QStringLiteral("ic_sarvoz.svg"), Shown::always,
         Action::selectPage, true},
        {1, QStringLiteral("nav.books"), QStringLiteral("book.svg")},
        {2, QStringLiteral("nav.audios"), QStringLiteral("headphones.svg")},
        {3, QStringLiteral("nav.shop"), QStringLiteral("shopping-cart.svg")},
        {4, QStringLiteral("profile.discount"), QStringLiteral("shopping-cart.svg")},
        {5, QStringLiteral("profile.authors"), QStringLiteral("authors.svg"),
         Shown::unlessOnlySarvoz},
        {6, QStringLiteral("nav.bookmarks"), QStringLiteral("bookmark.svg")},
        {7, QStringLiteral("profile.readed"), QStringLiteral("open_book.svg"), Shown::signedIn},
        {8, QStringLiteral("profile.payments"), QStringLiteral("wallet.svg"), Shown::signedIn},
        {9, QStringLiteral("nav.applications"), QStringLiteral("app_store.svg"),
         Shown::specialAccount},
        {10, QStringLiteral("profile.about"), QStringLiteral("alert-circle.svg"), Shown::always,
         Action::about},
        {11, QStringLiteral("profile.logout"), QStringLiteral("logout.svg"), Shown::signedIn,
         Action::logout},
    };
    return kItems;
}

int NavigationBarModel::rowCount(const QModelIndex& parent) const {
    // A flat list: a valid parent is an entry, and entries have no children.
    return parent.isValid() ? 0 : static_cast<int>(items().size());
}

QVariant NavigationBarModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= items().size())
        return {};
    const NavigationBarItem& item = items().at(index.row());
    switch (role) {
        case PageIndexRole:
            // The entry's own number is given, not the row, so reordering the table would not
            // change which page an entry selects.
            return item.index;
        case TitleKeyRole:
            return item.titleKey;
        case IconRole:
            return item.icon;
        case ShownRole:
            return isShown(item);
        case ActionRole:
            return actionName(item.action);
        case SarvozSwitchRole:
            return item.hasSarvozSwitch;
        default:
            return {};
    }
}

QHash<int, QByteArray> NavigationBarModel::roleNames() const {
    return {{PageIndexRole, "pageIndex"}, {TitleKeyRole, "titleKey"},
            {IconRole, "icon"},           {ShownRole, "shown"},
            {ActionRole, "action"},       {SarvozSwitchRole, "sarvozSwitch"}};
}

bool NavigationBarModel::isShown(const NavigationBarItem& item) const {
    switch (item.shown) {
        case Shown::always:
            return true;
        case Shown::unlessOnlySarvoz:
            return !onlySarvoz_;
        case Shown::signedIn:
            return signedIn_;
        case Shown::specialAccount:
            // Being special is not enough: the flag may stay set while signed out, and the entry
            // is hidden then.
            return signedIn_ && specialAccount_;
    }
    return false;
}

// Gives page numbers in table order. Signed out and with the preference off, the result is 0 to 6
// and 10; turning the preference on removes 5, and signing in adds 7, 8 and 11.
QList<int> NavigationBarModel::shownIndexes() const {
    QList<int> shown;
    for (const NavigationBarItem& item : items()) {
        if (isShown(item))
            shown.append(item.index);
    }
    return shown;
}

void NavigationBarModel::setSignedIn(bool signedIn) {
    // An unchanged value emits nothing, so callers may set it repeatedly.
    if (signedIn_ == signedIn)
        return;
    signedIn_ = signedIn;
    // The rows are announced before the property's signal, after the flag is stored, so whoever
    // reads them in response sees the new value.
    refreshShown();
    emit signedInChanged();
}

void NavigationBarModel::setSpecialAccount(bool special) {
    if (specialAccount_ == special)
        return;
    specialAccount_ = special;
    refreshShown();
    emit specialAccountChanged();
}

void NavigationBarModel::readOnlySarvoz() {
    const bool value = AppPref::getBool(AppPref::kOnlySarvoz);
    // The notifier reports a key, not its value, so the preference is read again and compared
    // here.
    if (value == onlySarvoz_)
        return;
    onlySarvoz_ = value;
    refreshShown();
    emit onlySarvozChanged();
}

void NavigationBarModel::refreshShown() {
    // One flag can affect several rows, so the whole range, rows 0 to 11, is announced. Naming the
    // one role tells views that titles, icons and actions are unchanged. The range relies on the
    // table not being empty.
    emit dataChanged(index(0), index(rowCount() - 1), {ShownRole});
}
