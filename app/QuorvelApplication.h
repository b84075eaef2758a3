#pragma once
// The application object: its main window is the Quorvel window. The
// program keeps no settings: it neither reads nor writes a settings file,
// Qt's own included.

#include <string>

#include "platform/Application.h"

// Points every QSettings of the process at a path that holds no file; the
// application does so as it starts.
void KeepNoSettings();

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
