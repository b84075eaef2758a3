/*
 * Turns a dialog template into a running Qt dialog. The constructor finds the template, sets the
 * font and builds the controls, and controls_ then runs parallel to the template's items, which is
 * how Control finds a widget by its id. Execute sets the focus, places the window and runs the
 * modal loop, which ends through done with IDOK, IDCANCEL or the id of another button. When no
 * template is found, no control is built and Execute returns ExecFailed without showing anything.
 */
#include "platform/Dialog.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "platform/ChiselledLook.h"
#include "platform/DialogUnits.h"
#include "platform/MultiLineEdit.h"
#include "platform/Resources.h"
#include "platform/Window.h"

namespace {
Qt::Alignment AlignmentOf(TTextAlign align) {
    switch (align) {
        case TTextAlign::Centre:
            return Qt::AlignHCenter;
        case TTextAlign::Right:
            return Qt::AlignRight;
        case TTextAlign::Left:
            break;
    }
    return Qt::AlignLeft;
}

bool IsEdit(TControlKind kind) {
    return kind == TControlKind::Edit || kind == TControlKind::MultiLineEdit;
}

// The area excludes what the desktop reserves, such as a taskbar. With no screen to ask, a 640 by
// 480 area stands in so that Place still has bounds to work with.
QRect AvailableScreenArea(const QWidget* near) {
    const QScreen* screen = near ? near->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);
}

// The dialog is passed as Qt parent, so it deletes the control; callers keep only a plain pointer.
// Template coordinates become pixels through `units`.
QWidget* MakeControl(const TDialogItem& item, const TDialogUnits& units, QWidget* dialog) {
    const QString text = QString::fromUtf8(item.Text ? item.Text : "");
    QRect place = units.Map(item.X, item.Y, item.Width, item.Height);
    switch (item.Kind) {
        case TControlKind::Static: {
            auto* label = new QLabel(text, dialog);
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(AlignmentOf(item.Align) | Qt::AlignTop);
            // One text line high, even where the template gives a little less.
            place.setHeight(std::max(place.height(), label->fontMetrics().height()));
            label->setGeometry(place);
            return label;
        }
        case TControlKind::Edit: {
            auto* edit = new QLineEdit(text, dialog);
            edit->setAlignment(AlignmentOf(item.Align) | Qt::AlignVCenter);
            edit->setGeometry(place);
            return edit;
        }
        case TControlKind::MultiLineEdit: {
            auto* edit = new TMultiLineEdit(dialog);
            edit->setPlainText(text);
            // Tab moves on to the next control instead of being typed into the text.
            edit->setTabChangesFocus(true);
            edit->setGeometry(place);
            // Lets TDialog::eventFilter see Enter before the field turns it into a line break.
            edit->installEventFilter(dialog);
            return edit;
        }
        case TControlKind::PushButton:
        case TControlKind::DefaultPushButton: {
            auto* button = new QPushButton(text, dialog);
            // Qt makes push buttons in a dialog auto-default, so a focused one would take over
            // Enter from the button the template marks as default.
            button->setAutoDefault(false);
            button->setDefault(item.Kind == TControlKind::DefaultPushButton);
            button->setGeometry(place);
            return button;
        }
        case TControlKind::BitmapOkButton: {
            auto* button = new TBitmapOkButton(dialog);
            button->setGeometry(place);
            return button;
        }
        case TControlKind::Icon: {
            auto* icon = new QLabel(dialog);
            const QSize size = IconSize(item.Text);
            // At its own size, drawn for the screen's pixels where it is scaled.
            icon->setPixmap(LoadIcon(item.Text).pixmap(size, dialog->devicePixelRatioF()));
            // An icon shows at its own size.
            icon->setGeometry(QRect(place.topLeft(), size.isValid() ? size : place.size()));
            return icon;
        }
        case TControlKind::Divider: {
            auto* divider = new TShadeDivider(dialog);
            // The template's height is ignored: the divider is one shadow line over one light
            // line, so two pixels.
            divider->setGeometry(place.x(), place.y(), place.width(), 2);
            return divider;
        }
    }
    return nullptr;
}
}  // namespace

TDialog::TDialog(TWindow* parent, TResId resId) : QDialog(parent) {
    resource_ = FindDialogTemplate(resId);
    if (!resource_) return;
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromUtf8(resource_->Caption));
    // Must come before BuildControls, which derives its dialog units from this font; a later
    // change would leave the controls and the window at the old font's size.
    setFont(DialogFont(*resource_));
    if (resource_->Look == TDialogLook::Chiselled) {
        QPalette face = palette();
        face.setColor(QPalette::Window, ChiselledColours::Face);
        face.setColor(QPalette::WindowText, ChiselledColours::Dark);
        face.setColor(QPalette::Button, ChiselledColours::Face);
        setPalette(face);
    }
    BuildControls();
}

int TDialog::Execute() {
    if (!resource_) return ExecFailed;
    // A parent that is not on screen yet cannot own the dialog: it shows on
    // its own.
    if (parentWidget() && !parentWidget()->isVisible()) setParent(nullptr, windowFlags());
    SetupWindow();
    Place();
    return exec();
}

// The first item with the id wins. The index is valid for both lists only once BuildControls has
// added a control for each item.
QWidget* TDialog::Control(int id) const {
    if (!resource_) return nullptr;
    for (int i = 0; i < resource_->ItemCount; ++i) {
        if (resource_->Items[i].Id == id) return controls_[i];
    }
    return nullptr;
}

void TDialog::SetupWindow() {
    // The first control that takes the focus gets it, its text selected.
    for (QWidget* control : controls_) {
        if (control->focusPolicy() & Qt::TabFocus) {
            control->setFocus(Qt::TabFocusReason);
            // A QLineEdit selects its own text on focus by Tab; a QPlainTextEdit does not.
            if (auto* text = qobject_cast<QPlainTextEdit*>(control)) text->selectAll();
            break;
        }
    }
}

void TDialog::CmOk() { done(IDOK); }

void TDialog::CmCancel() { done(IDCANCEL); }

// Qt's own ways out, such as Escape or the close box through reject, are led into the same
// handlers as the buttons. Those call done, not accept or reject, which would recurse.
void TDialog::accept() { CmOk(); }

void TDialog::reject() { CmCancel(); }

bool TDialog::eventFilter(QObject* watched, QEvent* event) {
    // Enter in a multi-line field is the dialog's OK, as in the old dialogs;
    // Ctrl+Enter still breaks the line.
    if (event->type() == QEvent::KeyPress && qobject_cast<QPlainTextEdit*>(watched)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !(key->modifiers() & Qt::ControlModifier)) {
            CmOk();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TDialog::paintEvent(QPaintEvent* event) {
    if (!resource_ || resource_->Look != TDialogLook::Chiselled) {
        QDialog::paintEvent(event);
        return;
    }
    QPainter painter(this);
    PaintChiselledFace(painter, rect());
}

void TDialog::BuildControls() {
    const TDialogUnits units(font());
    bool hasDefaultButton = false;
    for (int i = 0; i < resource_->ItemCount; ++i) {
        const TDialogItem& item = resource_->Items[i];
        QWidget* control = MakeControl(item, units, this);
        // A text right before an edit field in the template is its prompt:
        // a screen reader names the field by it.
        if (i > 0 && IsEdit(item.Kind) && resource_->Items[i - 1].Kind == TControlKind::Static)
            static_cast<QLabel*>(controls_.back())->setBuddy(control);
        // Added only after the prompt check above, which relies on back() still being the previous
        // item's control.
        controls_.push_back(control);
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            hasDefaultButton = hasDefaultButton || button->isDefault();
            // Copied so that the handler holds the value itself, since `item` is gone by the time
            // of a click.
            const int id = item.Id;
            connect(button, &QPushButton::clicked, this, [this, id] {
                if (id == IDOK) {
                    CmOk();
                } else if (id == IDCANCEL) {
                    CmCancel();
                } else {
                    done(id);
                }
            });
        }
    }
    // Without a default button of its own, Enter still means OK.
    if (!hasDefaultButton) {
        if (auto* ok = qobject_cast<QPushButton*>(Control(IDOK))) ok->setDefault(true);
    }
    // Also resizes the window at once, so Place can use rect(), width() and height() before the
    // dialog is shown.
    setFixedSize(units.X(resource_->Width), units.Y(resource_->Height));
}

void TDialog::Place() {
    QWidget* owner = parentWidget();
    const QRect screen = AvailableScreenArea(owner);
    QPoint topLeft;
    if (resource_->Placement == TDialogPlacement::ScreenCentre) {
        // On a 1920 by 1080 screen at 0,0, a 400 by 300 dialog gets (959, 539) - (199, 149) =
        // (760, 390).
        topLeft = screen.center() - rect().center();
    } else {
        const TDialogUnits units(font());
        const QPoint offset(units.X(resource_->X), units.Y(resource_->Y));
        topLeft = owner ? ChildHost(owner)->mapToGlobal(offset) : screen.topLeft() + offset;
    }
    // Keeps the dialog on the screen: with right() at 1919 and a width of 400, x = 1700 becomes
    // 1519. The inner max covers a dialog wider than the screen, where the upper bound would fall
    // below the lower one, which std::clamp does not allow; the left edge then stays in view.
    topLeft.setX(
        std::clamp(topLeft.x(), screen.left(), std::max(screen.left(), screen.right() - width())));
    topLeft.setY(
        std::clamp(topLeft.y(), screen.top(), std::max(screen.top(), screen.bottom() - height())));
    move(topLeft);
}

// Takes ownership, so `dialog` must come from new and must not be touched afterwards; anything it
// gathered has to be stored elsewhere before Execute returns.
int ExecDialog(TDialog* dialog) {
    const int result = dialog->Execute();
    delete dialog;
    return result;
}
