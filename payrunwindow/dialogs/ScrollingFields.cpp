#include "payrunwindow/dialogs/ScrollingFields.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace {
QAbstractScrollArea* AreaAround(QWidget* widget) {
    for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
        if (auto* area = qobject_cast<QAbstractScrollArea*>(up)) return area;
    return nullptr;
}

class WheelOnlyWhenFocused : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* choice = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::Wheel || !choice || choice->hasFocus()) return false;
        // Handed to the scroll area the form is in: an event sent on is not
        // passed up from parent to parent as the window system's own is.
        if (QAbstractScrollArea* area = AreaAround(choice))
            QApplication::sendEvent(area->viewport(), event);
        return true;
    }
};
}  // namespace

void ScrollPastChoices(QWidget* fields) {
    auto* filter = new WheelOnlyWhenFocused(fields);
    const auto guard = [filter](QWidget* choice) {
        choice->setFocusPolicy(Qt::StrongFocus);
        choice->installEventFilter(filter);
    };
    for (QComboBox* choice : fields->findChildren<QComboBox*>()) guard(choice);
    for (QAbstractSpinBox* choice : fields->findChildren<QAbstractSpinBox*>()) guard(choice);
}
