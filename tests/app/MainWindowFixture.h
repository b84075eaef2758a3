#pragma once
// A fixture for tests of the main window through the real widgets on Qt's
// offscreen platform: one QApplication for the run, the Qt message box
// installed, the value table and the comment cleared, and a main window built
// at a chosen screen width with its welcome dialog answered.

#include <gtest/gtest.h>

#include <QApplication>
#include <cstddef>
#include <memory>
#include <vector>

#include "app/QuorvelWindow.h"
#include "tests/support/ModalAnswerer.h"

class MainWindowFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The main window as the program shows it: built (welcome dialog
    // answered OK), created and shown, active.
    TQuorvelWindow& OpenWindow(int screenWidth = 640);

    // The modal windows seen since the window opened, its welcome dialog
    // left out; and their class names.
    std::vector<SeenModal> SeenSinceOpen() const;
    QStringList ClassesSinceOpen() const;

    std::unique_ptr<ModalAnswerer> answerer_;
    std::unique_ptr<TQuorvelWindow> window_;

  private:
    std::size_t seenAtOpen_ = 0;
};
