#pragma once
// The Qt application the helper's PDF writer needs: on the offscreen
// platform, as the helper never has a display, and with only Qt's serious
// complaints passed on to standard error.

#include <QGuiApplication>

// Installs the message filter; a base, so that it is in place before the
// application starts.
struct SeriousQtMessagesOnly {
    SeriousQtMessagesOnly();
};

class OffscreenApplication : private SeriousQtMessagesOnly {
  public:
    OffscreenApplication();
    OffscreenApplication(const OffscreenApplication&) = delete;
    OffscreenApplication& operator=(const OffscreenApplication&) = delete;

  private:
    // QGuiApplication keeps referring to its arguments for as long as it
    // lives, so they are the object's own and built before it.
    char program_[12] = "quorvel-cli";
    char platformOption_[10] = "-platform";
    char platform_[10] = "offscreen";
    char* arguments_[4] = {program_, platformOption_, platform_, nullptr};
    int argumentCount_ = 3;
    QGuiApplication application_;
};
