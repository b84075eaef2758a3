#pragma once
// A fixture with the pay run's window shown and active, a way to open a
// roster and wait for its load to end, and the window's parts, found by
// their object names.

#include <QLineEdit>
#include <QSettings>
#include <QTableView>
#include <QTest>
#include <memory>

#include "PayRunFixture.h"
#include "payrunwindow/PayRunWindow.h"
#include "payrunwindow/StoredRunChoices.h"
#include "payrunwindow/views/ProblemsDock.h"
#include "payrunwindow/views/StubDock.h"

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
    // Opens `path` with the choices the window proposes for it kept, their
    // pay date confirmed, as a clerk's OK in Run › Settings keeps them: a
    // roster that can be paid at once.
    void OpenConfirmed(const QString& path) {
        QSettings settings;
        RunChoices choices = LoadRunChoices(settings, path, TDate{18, 12, 2026});
        choices.PayDateProposed = false;
        SaveRunChoices(settings, path, choices);
        OpenLoaded(path);
    }

    QTableView* Table() const { return Part<QTableView>("rosterTable"); }
    QLineEdit* FilterBox() const { return Part<QLineEdit>("filterBox"); }
    QTableView* Totals() const { return Part<QTableView>("totalsTable"); }
    ProblemsDock* Problems() const { return Part<ProblemsDock>("problemsDock"); }
    StubDock* Stub() const { return Part<StubDock>("stubDock"); }

    std::unique_ptr<PayRunWindow> window_;

  private:
    template <typename Widget>
    Widget* Part(const char* name) const {
        auto* part = window_->findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(part, nullptr) << name;
        return part;
    }
};
