#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QList>
#include <QString>

#include "features/reading/domain/BookContentEntity.h"

// The rows of the reader's page list: one per page of the book and, when asked for, a trailing
// spacer row after the last page. A page's HTML (search matches marked, converted to the
// interface's script) is made only when a row is drawn, so only visible papers convert anything;
// a new query or language changes the rows' HTML in place instead of rebuilding the list.
class ReadingPageModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the pages come from the open book's ReadingBloc")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY countChanged)
    // The book's language; its pages are converted to the interface script with it.
    Q_PROPERTY(QString lang READ lang WRITE setLang NOTIFY langChanged)
    Q_PROPERTY(bool withSpacer READ withSpacer WRITE setWithSpacer NOTIFY countChanged)

public:
    enum Role {
        PageIndexRole = Qt::UserRole + 1,
        HtmlRole,
        IsSpacerRole,
    };
    Q_ENUM(Role)

    explicit ReadingPageModel(QObject* parent = nullptr);

    void setPages(const QList<BookContentEntity>& pages);
    void setQuery(const QString& query);

    QString lang() const { return lang_; }
    void setLang(const QString& lang);
    bool withSpacer() const { return withSpacer_; }
    void setWithSpacer(bool value);

    int pageCount() const { return static_cast<int>(pages_.size()); }
    int count() const { return pageCount() + (withSpacer_ ? 1 : 0); }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();
    void langChanged();

private:
    void htmlChanged();

    QList<BookContentEntity> pages_;
    QString query_;
    QString lang_ = QStringLiteral("uz");
    bool withSpacer_ = false;
};
