#pragma once
// Shows a top-level window and waits until it is active: the keyboard focus
// goes to an active window only, and a dialog takes a shown window as owner.

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

inline void ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}
