/*
 * Drives the application shell with key presses alone and checks where the focus lands, what each
 * key triggers, what assistive technology is told and how the header fits its window. The tests
 * share a fixture that reads focus back as object names, so expectations are plain lists of names.
 * A test mounts the shell first, then places focus or resizes, and waits for the event loop before
 * it reads properties. The locale is process-wide, so tests that change it set uz_UZ again at the
 * end.
 */
#include <QAccessible>
#include <QRectF>

#include "ShellFixture.h"
#include "features/navigator/presentation/NavigationBloc.h"

namespace keyboard_shell_test {

using namespace shell_test;

namespace {

// Helpers on top of the shell fixture; they look controls up by object name and need a mounted
// shell, because they use its window and root item.
class KeyboardShell : public ShellTest {
protected:
    // The name of what has the keyboard focus, or of its nearest named parent.
    QString focused() const {
        // The focused item is often an unnamed inner part of a control, so the search climbs the
        // parents until it finds a name.
        for (QQuickItem* at = window->activeFocusItem(); at != nullptr; at = at->parentItem()) {
            if (!at->objectName().isEmpty())
                return at->objectName();
        }
        return QStringLiteral("<nothing>");
    }

    // Presses Tab (with `modifiers`) until the focus comes back to the first control it
    // reached, `limit` times at most; the names of the controls on the way.
    QStringList walk(Qt::KeyboardModifiers modifiers, int limit = 60) {
        // The end of the round is detected by comparing items, not names, so two unnamed controls
        // under one named parent are both recorded, with the same name twice. The limit ends the
        // loop if focus never returns to the first control.
        QStringList stops;
        QQuickItem* first = nullptr;
        for (int step = 0; step < limit; ++step) {
            press(Qt::Key_Tab, modifiers);
            QQuickItem* reached = window->activeFocusItem();
            // While nothing has been reached yet, first is null, so a Tab that leaves no item
            // focused also ends the walk here, with an empty list.
            if (reached == first)
                break;
            if (first == nullptr)
                first = reached;
            stops.append(focused());
        }
        return stops;
    }

    void focusByKeyboard(const char* objectName) {
        QQuickItem* target = item(objectName);
        ASSERT_NE(target, nullptr) << objectName;
        // Qt Quick Controls treat focus with the Tab reason as keyboard focus, which a plain
        // forceActiveFocus() would not give.
        target->forceActiveFocus(Qt::TabFocusReason);
        drainEvents(5);
    }

    QObject* openLanguageMenuByKeyboard() {
        focusByKeyboard("languageSwitch");
        press(Qt::Key_Return);
        QObject* menu = object("languageMenu");
        // ASSERT macros need a void function, so this one uses EXPECT and carries on; that is why
        // the wait below tests menu for null and why callers may check the result themselves.
        EXPECT_NE(menu, nullptr);
        EXPECT_TRUE(waitUntil([&] { return menu && menu->property("opened").toBool(); }));
        return menu;
    }

    void resizeTo(QSize size) {
        window->resize(size);
        // The root item is given its size directly as well, and the layout settles before geometry
        // is read.
        rootItem->setSize(size);
        settle();
    }

    QRectF sceneRect(const char* objectName) {
        QQuickItem* target = item(objectName);
        // A missing or hidden item gives an empty rectangle, which callers can detect with
        // isEmpty().
        if (target == nullptr || !target->isVisible())
            return {};
        return target->mapRectToScene(QRectF(0, 0, target->width(), target->height()));
    }
};

// Signed out, the panel shows the first seven pages and the about entry; the featured author's
// entry carries the shop restriction switch.
const QStringList kShellStops = {"navEntry0",  "onlySarvozSwitch", "navEntry1",   "navEntry2",
                                 "navEntry3",  "navEntry4",        "navEntry5",   "navEntry6",
                                 "navEntry10", "inputFieldText",   "themeButton", "languageSwitch",
                                 "userButton"};

TEST_F(KeyboardShell, TabVisitsThePanelThenTheHeaderInReadingOrderAndShiftTabWalksBack) {
    mount();
    const QStringList forward = walk(Qt::NoModifier);
    // Guards the mid() calls below: with fewer stops than expected, the comparison would only show
    // a shortened list.
    ASSERT_GE(forward.size(), kShellStops.size());
    EXPECT_EQ(forward.mid(0, kShellStops.size()), kShellStops);
    // The page's own controls come after the header and before the panel again.
    for (const QString& stop : forward.mid(kShellStops.size()))
        EXPECT_FALSE(kShellStops.contains(stop)) << stop.toStdString();
    // Puts the length of the whole round into the test report.
    RecordProperty("tab_stops", int(forward.size()));

    // From the first stop, Shift+Tab goes round the other way.
    QStringList backward = walk(Qt::ShiftModifier);
    // The forward walk ended on the first stop, so the first Shift+Tab lands on the last one and
    // the names come out last to first. Forward A, B, C gives backward C, B, A, which reversed
    // must match.
    std::reverse(backward.begin(), backward.end());
    EXPECT_EQ(backward, forward);
}

TEST_F(KeyboardShell, ArrowsMoveThroughTheShownEntriesAndEnterOrSpaceOpenThePage) {
    mount();
    focusByKeyboard("navEntry0");
    press(Qt::Key_Down);  // past the switch
    EXPECT_EQ(focused(), "navEntry1");
    for (int step = 0; step < 5; ++step)
        press(Qt::Key_Down);
    EXPECT_EQ(focused(), "navEntry6");
    press(Qt::Key_Down);  // past the hidden entries of a signed-in user
    EXPECT_EQ(focused(), "navEntry10");
    // Down on the last shown entry stays there; the list does not wrap round.
    press(Qt::Key_Down);
    EXPECT_EQ(focused(), "navEntry10");
    // Going up passes over the hidden entries too, from 10 straight to 6.
    press(Qt::Key_Up);
    EXPECT_EQ(focused(), "navEntry6");
    EXPECT_TRUE(item("navEntry6")->property("visualFocus").toBool());

    struct Case {
        const char* entry;
        Qt::Key key;
        int page;
    };
    // Each case opens a different page, so an index left by the case before cannot satisfy the
    // wait. Return and Enter are separate Qt keys, the latter being the one on the keypad.
    for (const Case& c : {Case{"navEntry1", Qt::Key_Return, 1}, Case{"navEntry2", Qt::Key_Space, 2},
                          Case{"navEntry3", Qt::Key_Enter, 3}}) {
        SCOPED_TRACE(c.entry);
        focusByKeyboard(c.entry);
        press(c.key);
        EXPECT_TRUE(waitUntil([&] { return root->navigationBloc().index() == c.page; }));
    }

    // Space on the switch asks for the shop restriction, as a click does.
    focusByKeyboard("onlySarvozSwitch");
    press(Qt::Key_Space);
    QObject* dialog = object("sarvozChoice");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(waitUntil([&] { return dialog->property("opened").toBool(); }));
}

TEST_F(KeyboardShell, EscapeClosesTheLanguageMenuAndEnterOnAnEntryChoosesThatLanguage) {
    mount();
    QObject* menu = openLanguageMenuByKeyboard();
    ASSERT_NE(menu, nullptr);
    press(Qt::Key_Escape);
    // A popup stops being "opened" as soon as its exit transition starts, but stays visible until
    // that ends, so waiting on visible means the menu is really gone before focus is checked.
    ASSERT_TRUE(waitUntil([&] { return !menu->property("visible").toBool(); }));
    EXPECT_EQ(focused(), "languageSwitch");

    openLanguageMenuByKeyboard();
    // The current language is passed by.
    for (int step = 0; step < 3 && focused() != "languageEntry_ru_RU"; ++step) {
        press(Qt::Key_Down);
        EXPECT_NE(focused(), "languageEntry_uz_UZ");
    }
    ASSERT_EQ(focused(), "languageEntry_ru_RU");
    press(Qt::Key_Return);
    EXPECT_EQ(Localization::instance().locale(), QStringLiteral("ru_RU"));
    EXPECT_TRUE(waitUntil([&] { return !menu->property("visible").toBool(); }));
    EXPECT_EQ(focused(), "languageSwitch");
    Localization::instance().setLocale(QStringLiteral("uz_UZ"));
}

TEST_F(KeyboardShell, EveryShellControlTellsAScreenReaderItsRoleNameAndState) {
    // Switched on before mounting, so the shell is built with accessibility active, and switched
    // off at the end because the setting is global.
    QAccessible::setActive(true);
    mount();
    // Read from the control itself, so the expected name of the language switch follows whatever
    // locale is current.
    const QString shortName = item("languageShortName")->property("text").toString();
    struct Case {
        const char* objectName;
        QAccessible::Role role;
        QString name;
        bool checked;
    };
    const Case cases[] = {
        {"navEntry0", QAccessible::ListItem, trKey("nav.sarvoz"), false},
        {"onlySarvozSwitch", QAccessible::Button, trKey("sarvoz.only_sarvozbek_books"), false},
        {"themeButton", QAccessible::Button, trKey("nav.theme"), false},
        {"languageSwitch", QAccessible::Button,
         trKey("profile.language") + QStringLiteral(": ") + shortName, false},
        {"userButton", QAccessible::Button, trKey("login.lg_btn"), false},
        {"minimizeButton", QAccessible::Button, trKey("window.minimize"), false},
        {"maximizeButton", QAccessible::Button, trKey("window.maximize"), false},
        {"closeButton", QAccessible::Button, trKey("window.close"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objectName);
        QQuickItem* control = item(c.objectName);
        ASSERT_NE(control, nullptr);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), c.role);
        EXPECT_EQ(accessible->text(QAccessible::Name), c.name);
        EXPECT_EQ(accessible->state().checked, c.checked);
    }
    // The shown page's entry is selected, the switch follows the stored setting.
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(item("navEntry0"))->state().selected);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(item("onlySarvozSwitch"))->state().checkable);
    // The setting is written to the store without touching the switch, so the checked state below
    // can only come from the switch following the store.
    await(AppPref::putBool(AppPref::kOnlySarvoz, true));
    drainEvents();
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(item("onlySarvozSwitch"))->state().checked);
    QAccessible::setActive(false);
}

TEST_F(KeyboardShell, HeaderControlsNeverOverlapFromTheSmallestWindowUp) {
    struct Case {
        QSize size;
        const char* locale;
        bool labels;  // the language's letters and the sign-in label are shown
    };
    for (const Case& c : {Case{{800, 600}, "ru_RU", false}, Case{{800, 720}, "uz_RU", false},
                          Case{{1280, 720}, "ru_RU", true}, Case{{1280, 720}, "uz_UZ", true}}) {
        SCOPED_TRACE(testing::Message()
                     << c.size.width() << "x" << c.size.height() << " " << c.locale);
        Localization::instance().setLocale(QString::fromLatin1(c.locale));
        mount();
        // The size is applied after mounting, and each case unmounts at its end so the next one
        // builds a new shell in its own locale.
        resizeTo(c.size);
        const QRectF header = sceneRect("homeHeader");
        const QRectF search = sceneRect("searchField");
        const QRectF controls[] = {sceneRect("themeButton"), sceneRect("languageSwitch"),
                                   sceneRect("userButton")};
        EXPECT_GE(search.width(), 200);
        EXPECT_GE(search.left(), header.left());
        // Holds the right edge of the item before. If the search field ends at 500, the theme
        // button must start beyond 500; if that button ends at 540, the language switch must start
        // beyond 540. This proves the order as well as the gaps, since touching edges fail too.
        qreal left = search.right();
        for (const QRectF& control : controls) {
            // Catches a control that is hidden or missing, for which sceneRect() returns an empty
            // rectangle.
            EXPECT_FALSE(control.isEmpty());
            EXPECT_GT(control.left(), left);
            left = control.right();
        }
        // After the loop this is the right edge of the last control, the user button, which must
        // still lie inside the header.
        EXPECT_LE(left, header.right());
        EXPECT_EQ(item("languageShortName")->isVisible(), c.labels);
        EXPECT_EQ(item("userButtonText")->isVisible(), c.labels);
        unmount();
    }
    Localization::instance().setLocale(QStringLiteral("uz_UZ"));
}

}  // namespace

}  // namespace keyboard_shell_test
