#pragma once
// A fixture with the pay run's window shown and active, and a way to open
// a roster and wait for its load to end.

#include <QTest>
#include <memory>

#include "PayRunFixture.h"
#include "payrunwindow/PayRunWindow.h"

class ShownWindowFixture : public PayRunFixture {
  protected:
    PayRunWindow& Shown() {
        window_ = std::make_unique<PayRunWindow>();
        window_->show();
        window_->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        return *window_;
    }

    // Opens `path` and waits until the load is done.
    void OpenLoaded(const QString& path) {
        window_->Open(path);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window_->LoadingPath().isEmpty(); }));
    }

    std::unique_ptr<PayRunWindow> window_;
};
