#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>
#include <QStringList>

#include "core/bloc/Bloc.h"
#include "core/qml/EngineObjects.h"
#include "features/sarvoz/presentation/SarvozEvent.h"
#include "features/sarvoz/presentation/SarvozState.h"

class AboutSarvozRepository;

// The featured-author section's one machine for the whole program. The texts it offers the
// screens follow the interface language: section titles in the side panel and the chosen
// section's text in the interface's language, the page title always the Uzbek title in the
// interface's script, the search text in the interface's script.
class SarvozBloc : public BLOC_BASE(SarvozEvent, SarvozState) {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(SarvozStatusNs::SarvozStatus status READ status NOTIFY stateChanged)
    Q_PROPERTY(int index READ index NOTIFY stateChanged)
    Q_PROPERTY(QString query READ query NOTIFY stateChanged)
    Q_PROPERTY(SarvozPageEnumNs::SarvozPageEnum pageEnum READ pageEnum NOTIFY stateChanged)
    Q_PROPERTY(QStringList sectionTitles READ sectionTitles NOTIFY textsChanged)
    Q_PROPERTY(QString sectionTitle READ sectionTitle NOTIFY textsChanged)
    Q_PROPERTY(QString sectionText READ sectionText NOTIFY textsChanged)
    Q_PROPERTY(QString highlightQuery READ highlightQuery NOTIFY textsChanged)

public:
    // The instance the application root gives the screens of `engine`.
    static SarvozBloc* create(QQmlEngine* engine, QJSEngine*) {
        return EngineObjects::get<SarvozBloc>(engine);
    }

    explicit SarvozBloc(AboutSarvozRepository& repository, QObject* parent = nullptr);

    SarvozStatus status() const { return state().status; }
    int index() const { return state().index; }
    QString query() const { return state().query; }
    SarvozPageEnum pageEnum() const { return state().pageEnum; }

    QStringList sectionTitles() const;
    QString sectionTitle() const;
    QString sectionText() const;
    // The search text converted to the interface's script, as the text is shown in it.
    QString highlightQuery() const;

    Q_INVOKABLE void start() { add(sarvoz_event::Started{}); }
    Q_INVOKABLE void selectAbout(int index) { add(sarvoz_event::AboutSelected{index}); }
    Q_INVOKABLE void search(const QString& text) { add(sarvoz_event::Search{text}); }
    Q_INVOKABLE void changePage(SarvozPageEnumNs::SarvozPageEnum view) {
        add(sarvoz_event::PageChanged{view});
    }

signals:
    // On every state and every change of the interface language.
    void textsChanged();

protected:
    QCoro::Task<> onEvent(SarvozEvent event) override;

private:
    QCoro::Task<> started();
    // The selected section, or nothing when the index is outside the list.
    const AboutSarvozEntity* selected() const;

    AboutSarvozRepository& repository_;
};
