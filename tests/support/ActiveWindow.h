#pragma once
// Shows a top-level window and waits until it is active: the keyboard focus
// goes to an active window only, and a dialog takes a shown window as owner.
// Waits for the application's own word, as a window also counts as active
// while a popup of its own is.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

inline void ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }));
}
