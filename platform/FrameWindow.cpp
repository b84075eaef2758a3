#include "platform/FrameWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>

#include "platform/MenuItemAccessible.h"
#include "platform/Resources.h"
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
    if (client_->PreferredSize.isValid()) resize(sizeHint());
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
