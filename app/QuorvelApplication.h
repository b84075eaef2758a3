#pragma once
// The application object: its main window is the Quorvel window.

#include <string>

#include "platform/Application.h"

class TQuorvelApplication : public TApplication {
  public:
    // `fileName`, when given, is opened once the window shows, as File, Open
    // opens a file chosen in its chooser: the file manager names a pay file
    // so. Without it the program reads nothing.
    explicit TQuorvelApplication(const char* lpszName, int nCmdShow = SW_SHOWNORMAL,
                                 const char* fileName = nullptr);

  protected:
    void InitMainWindow() override;

  private:
    std::string startFile_;
};
