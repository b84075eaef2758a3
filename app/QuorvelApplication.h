#pragma once
// The application object: its main window is the Quorvel window.

#include "platform/Application.h"

class TQuorvelApplication : public TApplication {
  public:
    explicit TQuorvelApplication(const char* lpszName, int nCmdShow = SW_SHOWNORMAL);

  protected:
    void InitMainWindow() override;
};
