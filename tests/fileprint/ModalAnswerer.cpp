/*
 * Polls for the active modal window from a timer, which keeps firing inside a blocking dialog's
 * own event loop, and queues one step per new window. Answerers form a stack through the static
 * active pointer, so they must be destroyed in reverse order of creation.
 */
#include "ModalAnswerer.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <utility>

void EnsureApplication() {
    // QApplication keeps a reference to argc and uses argv for its whole life, so all of these are
    // static.
    static int argc = 1;
    static char name[] = "fileprint-tests";
    static char* argv[] = {name, nullptr};
    static QApplication* application = new QApplication(argc, argv);
    (void)application;
}

ModalAnswerer* ModalAnswerer::active = nullptr;

ModalAnswerer::ModalAnswerer(std::deque<Step> steps)
    : previous(std::exchange(active, this)), steps(std::move(steps)) {
    QObject::connect(&timer, &QTimer::timeout, [this] { Poll(); });
    timer.start(10);
}

ModalAnswerer::~ModalAnswerer() { active = previous; }

void ModalAnswerer::Poll() {
    QWidget* widget = QApplication::activeModalWidget();
    if (active != this || !widget || widget == last || qobject_cast<QProgressDialog*>(widget))
        return;
    // Remembered so that later ticks don't answer the same window twice; the QPointer clears
    // itself when the widget is deleted.
    last = widget;
    seen << QString::fromLatin1(widget->metaObject()->className());
    if (auto* box = qobject_cast<QMessageBox*>(widget)) messages << box->text();
    Step step;
    if (!steps.empty()) {
        step = steps.front();
        // Removed before it runs, so a modal window opened by this step gets the following one.
        steps.pop_front();
    } else {
        step = [](QWidget* unexpected) {
            if (auto* dialog = qobject_cast<QDialog*>(unexpected))
                dialog->reject();
            else
                unexpected->close();
        };
    }
    // Run outside this timer's handler: Qt does not fire a timer again while
    // its handler runs, and the step may open a modal widget of its own.
    QMetaObject::invokeMethod(
        &timer,
        [step, target = QPointer<QWidget>(widget)] {
            // The window may have been destroyed between queuing and running.
            if (target) step(target);
        },
        Qt::QueuedConnection);
}
