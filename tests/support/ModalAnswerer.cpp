#include "ModalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>

#include "platform/Dialog.h"

namespace {
SeenModal Record(QWidget* modal) {
    SeenModal seen;
    seen.Title = modal->windowTitle();
    for (const QLabel* label : modal->findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) seen.Texts << label->text();
    }
    if (const auto* edit = modal->findChild<QLineEdit*>()) {
        seen.EditText = edit->text();
        seen.EditMaxLength = edit->maxLength();
        seen.EditRightAligned = (edit->alignment() & Qt::AlignRight) != 0;
    }
    seen.HasOwner = modal->parentWidget() != nullptr;
    seen.Widget = modal;
    return seen;
}

QAbstractButton* ButtonOf(QWidget* modal, int buttonId) {
    if (auto* box = qobject_cast<QMessageBox*>(modal))
        return box->button(buttonId == 1 ? QMessageBox::Ok : QMessageBox::Cancel);
    if (auto* dialog = dynamic_cast<TDialog*>(modal))
        return qobject_cast<QAbstractButton*>(dialog->Control(buttonId));
    return nullptr;
}
}  // namespace

ModalAnswerer::ModalAnswerer() {
    QObject::connect(&Timer, &QTimer::timeout, [this] { Poll(); });
    Timer.start(5);
}

ModalAnswerer::~ModalAnswerer() { Timer.stop(); }

ModalAnswerer& ModalAnswerer::Then(Action action) {
    Actions.push_back(std::move(action));
    return *this;
}

void ModalAnswerer::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == Last || !modal->isVisible()) return;
    Last = modal;
    SeenModals.push_back(Record(modal));
    if (Actions.empty()) {
        ++UnexpectedCount;
        modal->close();
        return;
    }
    Action action = std::move(Actions.front());
    Actions.pop_front();
    action(modal);
}

ModalAnswerer::Action ModalAnswerer::Click(int buttonId) {
    return [buttonId](QWidget* modal) {
        if (QAbstractButton* button = ButtonOf(modal, buttonId)) {
            button->click();
        } else {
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
        Click(1)(modal);
    };
}

ModalAnswerer::Action ModalAnswerer::CloseBox() {
    return [](QWidget* modal) { modal->close(); };
}

ModalAnswerer::Action ModalAnswerer::Inspect(std::function<void(QWidget*)> look, Action then) {
    return [look = std::move(look), then = std::move(then)](QWidget* modal) {
        look(modal);
        then(modal);
    };
}
