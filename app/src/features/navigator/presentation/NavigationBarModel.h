#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QList>

#include "core/qml/EngineObjects.h"
#include "features/navigator/presentation/NavigationBarItem.h"

// The entries of the navigation panel and whether each is shown now. The authors entry
// follows the setting "only_sarvoz" at once; the entries for signed-in users follow
// `signedIn` and `specialAccount`, which the application root keeps in step with the session.
class NavigationBarModel : public QAbstractListModel {
    Q_OBJECT
    QML_NAMED_ELEMENT(NavigationBar)
    QML_SINGLETON
    Q_PROPERTY(bool onlySarvoz READ onlySarvoz NOTIFY onlySarvozChanged)
    Q_PROPERTY(bool signedIn READ signedIn WRITE setSignedIn NOTIFY signedInChanged)
    Q_PROPERTY(bool specialAccount READ specialAccount WRITE setSpecialAccount NOTIFY
                   specialAccountChanged)

public:
    // The instance the application root gives the screens of `engine`.
    static NavigationBarModel* create(QQmlEngine* engine, QJSEngine*) {
        return EngineObjects::get<NavigationBarModel>(engine);
    }

    enum Role {
        PageIndexRole = Qt::UserRole + 1,
        TitleKeyRole,
        IconRole,
        ShownRole,
        ActionRole,  // "page", "about" or "logout"
        SarvozSwitchRole,
    };

    explicit NavigationBarModel(QObject* parent);

    static const QList<NavigationBarItem>& items();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool onlySarvoz() const { return onlySarvoz_; }
    bool signedIn() const { return signedIn_; }
    void setSignedIn(bool signedIn);
    bool specialAccount() const { return specialAccount_; }
    void setSpecialAccount(bool special);

    bool isShown(const NavigationBarItem& item) const;
    // The page indexes of the entries shown now, in panel order (tests and the panel's view).
    Q_INVOKABLE QList<int> shownIndexes() const;

signals:
    void onlySarvozChanged();
    void signedInChanged();
    void specialAccountChanged();

private:
    void readOnlySarvoz();
    void refreshShown();

    bool onlySarvoz_ = false;
    bool signedIn_ = false;
    bool specialAccount_ = false;
};
