/*
 * Answers Qt's accessibility queries about menu actions. The factory looks for the menu or menu
 * bar that holds an action and wraps the two in one interface; for any other object it returns
 * nullptr, which leaves that object to Qt's other factories. The interface stores only guarded
 * pointers and reads text, state and position from the live widgets at each query, so it has no
 * copy that could go stale.
 */
#include "platform/MenuItemAccessible.h"

#include <QAccessible>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace {
// The item's text up to the tab, and the key named after it.
struct TItemText {
    QString Name;
    QString Key;
};

// "Save && E&xit\tF3" gives the name "Save & Exit" and the key "F3"; without a tab the key is
// empty.
TItemText SplitItemText(const QString& text) {
    const qsizetype tab = text.indexOf(u'\t');
    const QString label = tab < 0 ? text : text.left(tab);
    QString name;
    // A lone ampersand marks the access letter; "&&" shows one.
    for (qsizetype i = 0; i < label.size(); ++i) {
        // The increment steps over the ampersand, so the character after it is copied whatever it
        // is, a second ampersand included. An ampersand at the very end stops the loop before it
        // reads past the text.
        if (label[i] == u'&' && ++i == label.size()) break;
        name += label[i];
    }
    return {name, tab < 0 ? QString() : text.mid(tab + 1)};
}

// An action can be attached to several objects, such as a toolbar and a menu; the first menu or
// menu bar found is taken as its place.
QWidget* MenuOwning(QAction* action) {
    for (QObject* owner : action->associatedObjects()) {
        if (qobject_cast<QMenu*>(owner) || qobject_cast<QMenuBar*>(owner))
            return static_cast<QWidget*>(owner);
    }
    return nullptr;
}

class TMenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    TMenuItemAccessible(QAction* action, QWidget* owner) : action_(action), owner_(owner) {}

    // Both pointers turn null when their object is destroyed. The queries below dereference them
    // without a check, so they rely on this being true.
    bool isValid() const override { return action_ && owner_; }
    QObject* object() const override { return action_; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(owner_);
    }
    // A submenu counts as the item's one child, which lets a reader walk from the item into the
    // popup.
    int childCount() const override { return action_->menu() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        QMenu* popup = action_->menu();
        return index == 0 && popup ? QAccessible::queryAccessibleInterface(popup) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && action_->menu() && child->object() == action_->menu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* popup = child(0);
        return popup && popup->rect().contains(x, y) ? popup : nullptr;
    }

    QString text(QAccessible::Text kind) const override {
        const TItemText item = SplitItemText(action_->text());
        switch (kind) {
            case QAccessible::Name:
                return item.Name;
            case QAccessible::Accelerator:
                // The first key found wins: the action's real shortcut, then the key merely
                // written after the tab, then the access letter. "&Exit\tALT+F4" without a
                // shortcut gives "ALT+F4"; a plain "&Open" gives Alt+O.
                if (!action_->shortcut().isEmpty())
                    return action_->shortcut().toString(QKeySequence::NativeText);
                if (!item.Key.isEmpty()) return item.Key;
                return QKeySequence::mnemonic(action_->text()).toString(QKeySequence::NativeText);
            default:
                return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    // actionGeometry answers in the owner's coordinates, while accessibility expects screen
    // coordinates, hence the shift by the owner's origin. The owner is either a bar or a menu, so
    // one of the two casts applies.
    QRect rect() const override {
        QRect place;
        if (auto* bar = qobject_cast<QMenuBar*>(owner_)) place = bar->actionGeometry(action_);
        if (auto* menu = qobject_cast<QMenu*>(owner_)) place = menu->actionGeometry(action_);
        return place.translated(owner_->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override {
        return action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        // An item of a closed popup is invisible even when the action itself is not hidden.
        s.invisible = !owner_->isVisible() || !action_->isVisible();
        s.disabled = action_->isSeparator() || !action_->isEnabled();
        s.checkable = action_->isCheckable();
        s.checked = action_->isChecked();
        s.hasPopup = action_->menu() != nullptr;
        if (auto* bar = qobject_cast<QMenuBar*>(owner_)) s.focused = bar->activeAction() == action_;
        if (auto* menu = qobject_cast<QMenu*>(owner_)) s.focused = menu->activeAction() == action_;
        return s;
    }

    // The result is a void pointer, so the cast must pick the action base first; a bare "this"
    // would point at the wrong part of the object.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override {
        if (action_->isSeparator()) return {};
        return {action_->menu() ? showMenuAction() : pressAction()};
    }
    // Accepts the names that actionNames gives out; others do nothing. An item with a submenu is
    // made the active one of its owner instead of being triggered.
    void doAction(const QString& actionName) override {
        if (!action_->isEnabled()) return;
        if (actionName == pressAction()) {
            action_->trigger();
        } else if (actionName == showMenuAction()) {
            if (auto* bar = qobject_cast<QMenuBar*>(owner_)) bar->setActiveAction(action_);
            if (auto* menu = qobject_cast<QMenu*>(owner_)) menu->setActiveAction(action_);
        }
    }
    // Keys are reported through the Accelerator text instead.
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    QPointer<QAction> action_;
    QPointer<QWidget> owner_;
};

// Qt takes ownership of the interface returned here.
QAccessibleInterface* MenuItemAccessible(const QString&, QObject* object) {
    auto* action = qobject_cast<QAction*>(object);
    QWidget* owner = action ? MenuOwning(action) : nullptr;
    return owner ? new TMenuItemAccessible(action, owner) : nullptr;
}
}  // namespace

void InstallMenuItemAccessible() {
    // The initializer of a local static runs once, so repeated calls do not install the factory
    // again.
    static const bool Installed = [] {
        QAccessible::installFactory(MenuItemAccessible);
        return true;
    }();
    (void)Installed;
}
