/*
 * Keeps pages, query and language apart and joins them only in data(), so a setter just stores its
 * value and tells the views what went stale. New pages reset the whole model, the spacer comes and
 * goes as a single row, and a new query, language or interface locale goes through htmlChanged().
 * Setters return early on an equal value, so repeated bindings emit nothing.
 */
#include "features/reading/presentation/ReadingPageModel.h"

#include "features/reading/presentation/ReadingTexts.h"
#include "utils/Localization.h"

ReadingPageModel::ReadingPageModel(QObject* parent) : QAbstractListModel(parent) {
    // The HTML also depends on the interface's script, so a locale change makes rows stale
    // although no field here changes.
    connect(&Localization::instance(), &Localization::localeChanged, this,
            &ReadingPageModel::htmlChanged);
}

void ReadingPageModel::setPages(const QList<BookContentEntity>& pages) {
    if (pages == pages_)
        return;
    beginResetModel();
    pages_ = pages;
    endResetModel();
    emit countChanged();
}

void ReadingPageModel::setQuery(const QString& query) {
    if (query == query_)
        return;
    query_ = query;
    htmlChanged();
}

void ReadingPageModel::setLang(const QString& lang) {
    if (lang == lang_)
        return;
    lang_ = lang;
    htmlChanged();
    emit langChanged();
}

void ReadingPageModel::setWithSpacer(bool value) {
    if (value == withSpacer_)
        return;
    // pageCount() leaves the spacer out, so with 10 pages this is row 10 both for inserting and
    // for removing.
    const int row = pageCount();
    if (value) {
        beginInsertRows(QModelIndex(), row, row);
        // The flag feeds rowCount(), so it must flip between the begin and end calls.
        withSpacer_ = true;
        endInsertRows();
    } else {
        beginRemoveRows(QModelIndex(), row, row);
        withSpacer_ = false;
        endRemoveRows();
    }
    emit countChanged();
}

int ReadingPageModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant ReadingPageModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int row = index.row();
    // With 10 pages, row 10 is the spacer and must not index pages_.
    const bool spacer = row >= pageCount();
    switch (role) {
        case PageIndexRole:
            return row;
        case IsSpacerRole:
            return spacer;
        case HtmlRole:
            return spacer ? QString() : ReadingTexts::paperHtml(pages_[row].text, query_, lang_);
        default:
            return {};
    }
}

QHash<int, QByteArray> ReadingPageModel::roleNames() const {
    return {{PageIndexRole, "pageIndex"}, {HtmlRole, "html"}, {IsSpacerRole, "isSpacer"}};
}

void ReadingPageModel::htmlChanged() {
    // Without pages the last row would be -1, which is no valid index.
    if (pages_.isEmpty())
        return;
    emit dataChanged(index(0), index(pageCount() - 1), {HtmlRole});
}
