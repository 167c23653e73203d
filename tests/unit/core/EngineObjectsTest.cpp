/*
 * Checks what QML code sees of the Varaqon.Core module. One part gives two engines different theme
 * objects and reads them back through a small QML component, then lets the engines go to see that
 * the themes outlive them. The other part loads a component that uses enumerations and types of
 * the module by name, and looks up further types in the registry.
 */
#include <gtest/gtest.h>

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <memory>

#include "core/qml/EngineObjects.h"
#include "core/theme/AppTheme.h"

namespace engine_objects_test {

namespace {

// What a screen of `engine` reads from the Theme singleton.
QVariant nightSeenBy(QQmlEngine& engine) {
    // The module is found through this resource path; without it the import below could not be
    // resolved there.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(
        "import QtQml\nimport Varaqon.Core\nQtObject { property bool night: Theme.night }",
        QUrl(QStringLiteral("qrc:/test/Night.qml")));
    std::unique_ptr<QObject> screen(component.create());
    // The error text is returned in place of the value, so a failed comparison in the test prints
    // why the component could not be created.
    if (!screen)
        return component.errorString();
    return screen->property("night");
}

}  // namespace

// A singleton is what the root gave that engine, never another engine's, and the engine never
// deletes it.
TEST(EngineObjects, EachEngineSeesOnlyWhatItWasGivenAndOwnsNoneOfIt) {
    AppTheme dark(nullptr);
    AppTheme light(nullptr);
    dark.setNight(true, false);
    light.setNight(false, false);
    // Turns null as soon as the object is destroyed, so it can be asked after the engines are
    // gone.
    QPointer<AppTheme> darkAlive(&dark);
    {
        // The engines live in an inner block, so they are destroyed before the last check while
        // both themes are still in scope.
        auto first = std::make_unique<QQmlEngine>();
        auto second = std::make_unique<QQmlEngine>();
        EngineObjects::provide(*first, &dark);
        EngineObjects::provide(*second, &light);
        EXPECT_EQ(nightSeenBy(*first), QVariant(true));
        EXPECT_EQ(nightSeenBy(*second), QVariant(false));

        QQmlEngine bare;
        // qmlTypeId gives a negative number for an unknown type; without the check after it, the
        // null expected from the bare engine would prove nothing.
        const int themeType = qmlTypeId("Varaqon.Core", 1, 0, "Theme");
        ASSERT_GE(themeType, 0);
        EXPECT_EQ(bare.singletonInstance<AppTheme*>(themeType), nullptr);
        EXPECT_EQ(first->singletonInstance<AppTheme*>(themeType), &dark);
    }
    EXPECT_FALSE(darkAlive.isNull());
}

// The reader's, the player's and the downloads' types are part of Varaqon.Core without any
// registration list: their enumerations read as numbers and the reader's machines are made by a
// screen.
TEST(EngineObjects, ReaderPlayerAndDownloadTypesAreSeenByScreens) {
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml
        import Varaqon.Core
        QtObject {
            property int playing: PlayerStatus.playing
            property int onlyOne: RepeatOptions.onlyOne
            property int search: SectionType.search
            property int black: ReadingBackground.black
            property int failure: SarvozStatus.failure
            property int allBooks: SarvozPageEnum.allBooks
            property ReadingControllerBloc reader: ReadingControllerBloc {}
        })",
                      QUrl(QStringLiteral("qrc:/test/Types.qml")));
    std::unique_ptr<QObject> screen(component.create());
    ASSERT_TRUE(screen) << component.errorString().toStdString();
    // Ties each enumerator to its number, so a reordered enumeration shows up here. None of the
    // expected numbers is 0, the default of an int property, so a property that was left unset
    // cannot pass.
    const std::pair<const char*, int> values[] = {{"playing", 1}, {"onlyOne", 5}, {"search", 2},
                                                  {"black", 2},   {"failure", 1}, {"allBooks", 4}};
    for (const auto& [name, value] : values)
        EXPECT_EQ(screen->property(name).toInt(), value) << name;
    EXPECT_NE(screen->property("reader").value<QObject*>(), nullptr);
    // These types are only looked up by name and not created.
    for (const char* name : {"BookDownloadBloc", "ReadingBloc", "DownloadBloc", "SarvozBloc",
                             "AudioTrackListModel", "AudioDetailsController", "BookPageRouter",
                             "UpdaterBloc", "ReadingSystem", "SarvozBooks"})
        EXPECT_GE(qmlTypeId("Varaqon.Core", 1, 0, name), 0) << name;
}

}  // namespace engine_objects_test
