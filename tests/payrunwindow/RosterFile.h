#pragma once
// A roster written to a file of the test's and loaded as the window loads it.

#include <QString>
#include <atomic>

#include "rosterstore/RosterLoad.h"
#include "tests/payrunwindow/PayRunFixture.h"

class RosterFileFixture : public PayRunFixture {
  protected:
    RosterLoad LoadRosterText(const QByteArray& text, const RunSettings& settings = {}) const {
        const std::atomic<bool> cancel(false);
        return LoadRoster(WriteFile(QStringLiteral("roster.csv"), text).toStdString(), settings, {},
                          cancel);
    }
};
