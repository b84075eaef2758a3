/*
 * Watches for modal windows with a timer that ticks inside the event loop of the blocking call
 * under test. Poll takes a newly active modal widget, records its state, takes the next action off
 * the queue and posts it to the event loop, where it clicks, types or closes. The static functions
 * at the end only build such actions; nothing happens to a widget until Poll has handed it over.
 * Answerers form a stack through Active and previous_, and only the top one reacts.
 */
#include "tests/support/ModalAnswerer.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QTest>
#include <utility>

#include "platform/Dialog.h"

namespace {
// Copies what tests ask about before the action runs, since the action usually closes the widget
// and may destroy it.
SeenModal Record(QWidget* modal) {
    SeenModal seen;
    seen.ClassName = QString::fromLatin1(modal->metaObject()->className());
    seen.Title = modal->windowTitle();
    for (const QLabel* label : modal->findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) seen.Texts << label->text();
    }
    if (const auto* box = qobject_cast<QMessageBox*>(modal)) seen.Message = box->text();
    if (const auto* edit = modal->findChild<QLineEdit*>()) {
        seen.EditText = edit->text();
        seen.EditMaxLength = edit->maxLength();
        seen.EditRightAligned = (edit->alignment() & Qt::AlignRight) != 0;
    }
    seen.HasOwner = modal->parentWidget() != nullptr;
    seen.Widget = modal;
    return seen;
}

// A message box knows only OK (1) and Cancel (any other id), while a TDialog looks the id up among
// its own controls. The result is null for other widgets and for a control that is not a button.
QAbstractButton* ButtonOf(QWidget* modal, int buttonId) {
    if (auto* box = qobject_cast<QMessageBox*>(modal))
        return box->button(buttonId == 1 ? QMessageBox::Ok : QMessageBox::Cancel);
    if (auto* dialog = dynamic_cast<TDialog*>(modal))
        return qobject_cast<QAbstractButton*>(dialog->Control(buttonId));
    return nullptr;
}

void CloseUnexpected(QWidget* modal) {
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}
}  // namespace

// The top of the stack of answerers; null while there is none.
ModalAnswerer* ModalAnswerer::Active = nullptr;

// The new answerer puts itself on top and remembers the one below. Its timer fires only while an
// event loop runs, which a modal window's blocking call provides.
ModalAnswerer::ModalAnswerer(std::deque<Action> actions)
    : previous_(std::exchange(Active, this)), actions_(std::move(actions)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start(5);
}

// Hands the answering back to the one below, so answerers must be destroyed in the reverse order
// of their making, as nested local variables are.
ModalAnswerer::~ModalAnswerer() { Active = previous_; }

ModalAnswerer& ModalAnswerer::Then(Action action) {
    actions_.push_back(std::move(action));
    return *this;
}

QStringList ModalAnswerer::Classes() const {
    QStringList classes;
    for (const SeenModal& seen : seenModals_) classes << seen.ClassName;
    return classes;
}

// Compares the exact class name, so a message box of a derived class with its own meta-object is
// left out.
QStringList ModalAnswerer::Messages() const {
    QStringList messages;
    for (const SeenModal& seen : seenModals_)
        if (seen.ClassName == QLatin1String("QMessageBox")) messages << seen.Message;
    return messages;
}

void ModalAnswerer::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    // A widget still open from the last tick is not answered twice. Progress windows return here
    // too, neither recorded nor costing an action.
    if (Active != this || !modal || modal == last_ || !modal->isVisible() ||
        qobject_cast<QProgressDialog*>(modal))
        return;
    // last_ is a QPointer and turns null when its widget is destroyed, so a later widget at the
    // same address still counts as new.
    last_ = modal;
    seenModals_.push_back(Record(modal));
    Action action;
    if (actions_.empty()) {
        ++unexpectedCount_;
        action = CloseUnexpected;
    } else {
        // Taken off the queue before it runs, so that a modal widget opened by this action gets
        // the following one.
        action = std::move(actions_.front());
        actions_.pop_front();
    }
    // Run outside this timer's handler: Qt does not fire a timer again while
    // its handler runs, and the action may open a modal widget of its own.
    QMetaObject::invokeMethod(
        &timer_,
        [action = std::move(action), target = QPointer<QWidget>(modal)] {
            // The widget may have been destroyed between the posting and this call.
            if (target) action(target);
        },
        Qt::QueuedConnection);
}

ModalAnswerer::Action ModalAnswerer::Click(int buttonId) {
    return [buttonId](QWidget* modal) {
        if (QAbstractButton* button = ButtonOf(modal, buttonId)) {
            button->click();
        } else {
            // Without such a button the window is closed, so that the blocking call still returns.
            modal->close();
        }
    };
}

ModalAnswerer::Action ModalAnswerer::TypeAndOk(const QString& text) {
    return [text](QWidget* modal) {
        if (auto* edit = modal->findChild<QLineEdit*>()) {
            edit->selectAll();
            QTest::keyClicks(edit, text);
        } else if (auto* editor = modal->findChild<QPlainTextEdit*>()) {
            editor->selectAll();
            QTest::keyClicks(editor, text);
        }
        // Id 1 is OK. It is clicked even if no edit was found to type into.
        Click(1)(modal);
    };
}

ModalAnswerer::Action ModalAnswerer::CloseBox() {
    return [](QWidget* modal) { modal->close(); };
}

// The modal widget must be a QDialog, here and in Reject.
ModalAnswerer::Action ModalAnswerer::Accept() {
    return [](QWidget* modal) { qobject_cast<QDialog*>(modal)->accept(); };
}

ModalAnswerer::Action ModalAnswerer::Reject() {
    return [](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); };
}

ModalAnswerer::Action ModalAnswerer::ChooseFile(const QString& name) {
    return [name](QWidget* modal) {
        auto* edit = qobject_cast<QFileDialog*>(modal)
                         ? modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                         : nullptr;
        // Any other widget fails the test and is closed, so that the blocking call ends.
        if (!edit) {
            ADD_FAILURE() << "not a file chooser: " << modal->metaObject()->className();
            modal->close();
            return;
        }
        edit->setText(name);
        QTest::keyClick(edit, Qt::Key_Return);
    };
}

ModalAnswerer::Action ModalAnswerer::Inspect(std::function<void(QWidget*)> look, Action then) {
    return [look = std::move(look), then = std::move(then)](QWidget* modal) {
        look(modal);
        then(modal);
    };
}
