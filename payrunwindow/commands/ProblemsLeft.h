#pragma once
// The one gate every command on a roster passes before it pays: a roster
// with problems is refused, saying how many are left and how to fix them;
// its warnings are agreed to, once for each roster loaded, after the clerk
// has seen them listed.

#include <QString>
#include <QtGlobal>
#include <memory>

#include "rosterstore/PaidRoster.h"

class QWidget;

// `refused` says what cannot be done and why ("The stubs cannot be printed
// while the roster has problems").
QString ProblemsLeftText(const QString& refused, qint64 problems);

// The roster's warnings as the question lists them: each with its line, or
// past the first few, how many more there are.
QString WarningsListed(const PaidRoster& roster);

class WarningsAgreement {
  public:
    // Whether a command may pay `roster` over its warnings: it has none, or
    // the clerk chose "Pay anyway" for this load of it, asked now over
    // `parent` when not yet. Cancel asks again at the next command.
    bool Agreed(QWidget* parent, const std::shared_ptr<const PaidRoster>& roster);

  private:
    std::weak_ptr<const PaidRoster> agreed_;  // the load agreed to
};
