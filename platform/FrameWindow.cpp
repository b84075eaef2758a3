#include "platform/FrameWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QStyle>
#include <algorithm>

#include "platform/MenuItemAccessible.h"
#include "platform/Resources.h"
#include "platform/SystemMetrics.h"
#include "resources/MenuTemplate.h"

class TFrameWindow::TClientArea : public QWidget {
  public:
    explicit TClientArea(TFrameWindow& frame) : QWidget(&frame), frame_(frame) {
        setAutoFillBackground(true);
        QPalette background = palette();
        background.setColor(QPalette::Window, background.color(QPalette::Base));
        setPalette(background);
    }

    QSize sizeHint() const override {
        return PreferredSize.isValid() ? PreferredSize : QWidget::sizeHint();
    }

    QSize PreferredSize;

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter dc(this);
        const QRect area = event->rect();
        frame_.Paint(dc, true, TRect{area.left(), area.top(), area.right() + 1, area.bottom() + 1});
    }

  private:
    TFrameWindow& frame_;
};

namespace {
// Holds a client area taller than the screen leaves room for, at the size
// the screen leaves.
class TClientScroller : public QScrollArea {
  public:
    explicit TClientScroller(QWidget* frame) : QScrollArea(frame) {
        // The keys stay the fields'; the wheel and the bars scroll.
        setFocusPolicy(Qt::NoFocus);
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        // The field that takes the focus comes into view, as Tab and Enter
        // move it without the scroll area's knowing.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now && widget() && widget()->isAncestorOf(now)) ensureWidgetVisible(now);
        });
    }

    QSize sizeHint() const override { return Preferred; }

    QSize Preferred;
};
}  // namespace

TFrameWindow::TFrameWindow(TWindow* parent, const char* title, TWindow*, bool)
    : QMainWindow(parent), client_(new TClientArea(*this)) {
    setWindowTitle(QString::fromUtf8(title));
    setCentralWidget(client_);
}

void TFrameWindow::Create() {
    TWindowClass wc;
    wc.ClassName = GetClassName();
    GetWindowClass(wc);
    setObjectName(QString::fromStdString(wc.ClassName));
    if (!wc.IconName.empty()) setWindowIcon(LoadIcon(wc.IconName.c_str()));
    if (!wc.MenuName.empty()) AssignMenu(wc.MenuName.c_str());
    if (client_->PreferredSize.isValid()) {
        // The window is as large as its client area, unless the screen is
        // shorter: then the client area scrolls, below the menu, in a window
        // the screen's height.
        const int room = GetSystemMetrics(SM_CYFULLSCREEN);
        if (client_->PreferredSize.height() > room)
            ScrollClientArea(room - menuBar()->sizeHint().height());
        resize(sizeHint());
    }
}

void TFrameWindow::ScrollClientArea(int height) {
    auto* scroller = new TClientScroller(this);
    const int bar = scroller->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroller);
    scroller->Preferred = QSize(
        std::min(client_->PreferredSize.width() + bar, GetSystemMetrics(SM_CXFULLSCREEN)), height);
    client_->setMinimumSize(client_->PreferredSize);
    // Moving the client area takes the focus from the field that has it.
    QWidget* focused = client_->focusWidget();
    takeCentralWidget();
    scroller->setWidget(client_);
    setCentralWidget(scroller);
    if (focused) focused->setFocus();
}

QWidget* TFrameWindow::ClientArea() const { return client_; }

void TFrameWindow::SetInitialClientSize(int width, int height) {
    client_->PreferredSize = QSize(width, height);
}

void TFrameWindow::EvCommand(uint, HWND, uint) {}

QAction* TFrameWindow::MenuItem(uint id) const {
    for (QAction* item : menuBar()->findChildren<QAction*>()) {
        if (item->data().isValid() && item->data().toUInt() == id) return item;
    }
    return nullptr;
}

void TFrameWindow::EnableMenuItems(QMenu* popup) {
    for (QAction* item : popup->actions()) {
        if (item->isSeparator()) continue;
        TCommandEnabler enabler(item->data().toUInt());
        item->setEnabled(Find(enabler) && enabler.IsEnabled());
    }
}

const char* TFrameWindow::GetClassName() const { return "TFrameWindow"; }

void TFrameWindow::GetWindowClass(TWindowClass&) {}

bool TFrameWindow::Find(TCommandEnabler&) { return false; }

void TFrameWindow::Paint(QPainter&, bool, const TRect&) {}

void TFrameWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    emit Closed();
}

void TFrameWindow::RegainFocus() {
    // Qt passes the focus that comes back to this window on to a modal
    // window still above it; when that one goes at once (the progress window
    // of a short print), no window of the program has the focus while the
    // window system keeps it here, and typing and shortcuts go nowhere. A
    // window the command opened for itself (the help) has the focus, and
    // keeps it.
    if (isVisible() && !QApplication::activeWindow() && !QApplication::activeModalWidget())
        activateWindow();
}

void TFrameWindow::AssignMenu(const char* menuName) {
    const TMenuTemplate* menu = FindMenuTemplate(menuName);
    if (!menu) return;
    InstallMenuItemAccessible();
    for (int p = 0; p < menu->PopupCount; ++p) {
        const TMenuPopup& source = menu->Popups[p];
        QMenu* popup = menuBar()->addMenu(QString::fromUtf8(source.Text));
        connect(popup, &QMenu::aboutToShow, this, [this, popup] { EnableMenuItems(popup); });
        for (int i = 0; i < source.ItemCount; ++i) {
            const TMenuItem& entry = source.Items[i];
            if (!entry.Text) {
                popup->addSeparator();
                continue;
            }
            QAction* item = popup->addAction(QString::fromUtf8(entry.Text));
            item->setData(entry.Id);
            const uint id = entry.Id;
            connect(item, &QAction::triggered, this, [this, id] {
                EvCommand(id, nullptr, 0);
                RegainFocus();
            });
        }
    }
}
