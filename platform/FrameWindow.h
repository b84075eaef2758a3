#pragma once
// A top-level frame window: a menu bar built from a menu resource, and below
// it a client area that the window paints itself and on which its child
// controls stand at pixel positions. Every menu choice and every notification
// of a child control reaches the one virtual EvCommand.

#include <QMainWindow>
#include <string>

#include "platform/CommandEnabler.h"
#include "platform/Window.h"

class QAction;
class QMenu;
class QPainter;

// What the window class gives every window of that class.
struct TWindowClass {
    std::string ClassName;
    std::string MenuName;  // a menu resource; empty: no menu
    std::string IconName;  // an icon resource; empty: the platform's icon
};

// Notification codes of child controls.
enum : uint { EN_CHANGE = 0x0300 };

class TFrameWindow : public QMainWindow {
    Q_OBJECT

  public:
    // No client window of the caller's own is supported: the frame always
    // paints its client area itself, so `client` must be nullptr and
    // `shrinkToClient` has nothing to shrink to.
    TFrameWindow(TWindow* parent, const char* title, TWindow* client, bool shrinkToClient);

    // Applies the window class (name, icon, menu) and takes the initial size:
    // the client area's own, or, where the screen is shorter than that, the
    // screen's, the client area scrolling. Called once, before the window is
    // first shown.
    void Create();

    // The area below the menu (inside its scroll area, if it scrolls);
    // children are placed in its coordinates.
    QWidget* ClientArea() const;
    // The client size the window starts with, applied by Create.
    void SetInitialClientSize(int width, int height);

    // `hWndCtl` and `notifyCode` are null for a menu choice.
    virtual void EvCommand(uint id, HWND hWndCtl, uint notifyCode);

    // The menu item of a command id, or nullptr.
    QAction* MenuItem(uint id) const;
    // What happens before `popup` opens: each item asks the response entries.
    void EnableMenuItems(QMenu* popup);

  signals:
    // The window has accepted a close request and is gone from the screen.
    void Closed();

  protected:
    virtual const char* GetClassName() const;
    virtual void GetWindowClass(TWindowClass& wc);
    // The response-table lookup for command enabling: runs the enabler of
    // `enabler`'s id and returns true, or returns false if there is none.
    virtual bool Find(TCommandEnabler& enabler);
    // Draws the client area; `rect` is the part that needs it.
    virtual void Paint(QPainter& dc, bool erase, const TRect& rect);

    void closeEvent(QCloseEvent* event) override;

  private:
    class TClientArea;
    void AssignMenu(const char* menuName);
    // Puts the client area into a scroll area `height` pixels high.
    void ScrollClientArea(int height);
    // After a command from the menu: the window takes the focus back when
    // the command's dialogs have left it nowhere.
    void RegainFocus();

    TClientArea* client_;
};
