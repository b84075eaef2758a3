#pragma once
// The application object: owns the Qt application (unless one exists
// already, as in tests) and the main window, and runs the event loop until
// the main window closes.

#include <QApplication>
#include <memory>

#include "platform/FrameWindow.h"

class TApplication {
  public:
    // `name` is the application's name. The command line is not handed to
    // Qt: the program's one argument is a file, never one of Qt's options.
    explicit TApplication(const char* name, int cmdShow = SW_SHOWNORMAL);
    virtual ~TApplication();

    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // InitApplication, InitInstance (InitMainWindow, then the main window is
    // created and shown), then the event loop until the main window closes.
    // Returns the event loop's result.
    int Run();

    std::unique_ptr<TFrameWindow> MainWindow;
    int Status = 0;

  protected:
    virtual void InitApplication();
    virtual void InitInstance();
    virtual void InitMainWindow() = 0;

  private:
    std::unique_ptr<QApplication> ownQt_;
    int cmdShow_;
};
