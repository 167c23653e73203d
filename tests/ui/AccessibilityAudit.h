#pragma once

#include <QAccessible>
#include <QCursor>
#include <QMetaObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

namespace accessibility_audit {

// What a screen reader is told about each control a user can reach on the screen: the
// controls it finds (visible, enabled items that take clicks or keyboard focus) and the ones
// that lack a role or a name.
struct Audit {
    QStringList controls;  // "role name", in item-tree order
    QStringList faults;    // what is missing, with the item's class and object name
};

inline bool inherits(const QQuickItem* item, const char* className) {
    return item->inherits(className);
}

// A control: an item a user can press or give focus to. A plain MouseArea counts through the
// item it covers (the MouseArea itself is what clicks reach, so its parent must say what it is).
// A MouseArea is a click target when it shows the pointing hand; others (a window drag area,
// a pop-up's catch-all) are not controls.
inline bool isControl(const QQuickItem* item) {
    if (inherits(item, "QQuickMouseArea"))
        return item->cursor().shape() == Qt::PointingHandCursor;
    return inherits(item, "QQuickAbstractButton") || inherits(item, "QQuickSlider") ||
           inherits(item, "QQuickTextInput") || inherits(item, "QQuickTextEdit") ||
           inherits(item, "QQuickComboBox") || inherits(item, "QQuickSpinBox") ||
           item->activeFocusOnTab();
}

inline QString describe(const QQuickItem* item) {
    QString text = QString::fromLatin1(item->metaObject()->className());
    if (!item->objectName().isEmpty())
        text += QLatin1Char('#') + item->objectName();
    // Where it is: the nearest named item around it.
    for (const QQuickItem* outer = item->parentItem(); outer; outer = outer->parentItem()) {
        if (!outer->objectName().isEmpty()) {
            text += QStringLiteral(" in ") + outer->objectName();
            break;
        }
    }
    return text;
}

// Seen by the user: visible, enabled, with a size, and at least partly inside the window and
// inside every clipping item around it (a page scrolled out of its page area is not seen).
inline bool shown(const QQuickItem* item) {
    if (!item->isVisible() || item->opacity() <= 0.01 || !item->isEnabled() || item->width() <= 0 ||
        item->height() <= 0)
        return false;
    const QRectF area = item->mapRectToScene(item->boundingRect());
    if (item->window() && !area.intersects(QRectF(QPointF(0, 0), item->window()->size())))
        return false;
    for (const QQuickItem* outer = item->parentItem(); outer; outer = outer->parentItem()) {
        if (outer->clip() && !area.intersects(outer->mapRectToScene(outer->boundingRect())))
            return false;
    }
    return true;
}

// Has a role other than none or the catch-all, and a name.
inline bool speaks(QAccessibleInterface* face) {
    return face && face->role() != QAccessible::NoRole && face->role() != QAccessible::Client &&
           !face->text(QAccessible::Name).trimmed().isEmpty();
}

inline void collect(QQuickItem* item, Audit& audit) {
    if (!shown(item))
        return;
    if (isControl(item)) {
        QQuickItem* named = inherits(item, "QQuickMouseArea") ? item->parentItem() : item;
        // A text field inside a control (a field's editor, a spin box's) speaks for it.
        const bool innerEditor = inherits(item, "QQuickTextInput") && item->parentItem() &&
                                 inherits(item->parentItem(), "QQuickControl") &&
                                 !inherits(item, "QQuickTextField");
        QAccessibleInterface* face = named ? QAccessible::queryAccessibleInterface(named) : nullptr;
        // A control may stand back and let its content speak for it (a link's label).
        if (named && !speaks(face)) {
            auto* content = named->property("contentItem").value<QQuickItem*>();
            QAccessibleInterface* inner =
                content ? QAccessible::queryAccessibleInterface(content) : nullptr;
            if (speaks(inner))
                face = inner;
        }
        if (!innerEditor && named) {
            const QAccessible::Role role = face ? face->role() : QAccessible::NoRole;
            const QString name = face ? face->text(QAccessible::Name).trimmed() : QString();
            const bool hasRole = role != QAccessible::NoRole && role != QAccessible::Client;
            // Qt Quick never tells a password field's name (it withholds what a password
            // edit says); its role and state still say what it is.
            const bool password = face && face->state().passwordEdit;
            if (!hasRole || (name.isEmpty() && !password))
                audit.faults.append(describe(named) + (!hasRole ? QStringLiteral(" has no role")
                                                                : QStringLiteral(" has no name")));
            else
                audit.controls.append(QString::number(role) + QLatin1Char(' ') + name);
        }
    }
    for (QQuickItem* child : item->childItems())
        collect(child, audit);
}

// Every shown control under `root` (the window's content item, which holds the overlay with
// the open popups and dialogs too).
inline Audit auditControls(QQuickItem* root) {
    QAccessible::setActive(true);
    Audit audit;
    collect(root, audit);
    return audit;
}

}  // namespace accessibility_audit
