#pragma once
// A roster's run choices kept in the settings twice: under the roster's
// canonical path, so that every name leading to the same file finds the
// same choices, and under its header's column names, so that next week's
// file with the same columns starts where this week's ended.
//
//   the roster's path ─▶ kept for it? ─ yes ─▶ those choices
//          │ no
//          ▼
//   its header's names ─▶ kept for them? ─ yes ─▶ those, the pay date a week on
//          │ no
//          ▼
//   the separator and the key its header suggests, today's date
//
// A date that is not kept for the path is proposed: the clerk confirms it.

#include <QSettings>
#include <QString>
#include <optional>

#include "payrunwindow/runplans/RunChoices.h"

// The choices kept for the roster at `rosterPath`, if any are.
std::optional<RunChoices> KeptRunChoices(QSettings& settings, const QString& rosterPath);

// What a roster without choices of its own starts with, from its header
// (see above); `today` where no date is kept for the header.
RunChoices ProposedRunChoices(QSettings& settings, const QString& rosterPath, const TDate& today);

// The choices kept for the roster, else those proposed for it.
RunChoices LoadRunChoices(QSettings& settings, const QString& rosterPath, const TDate& today);

// Keeps `choices` for the roster and for its header as their separator
// splits it; the header keeps the last pay date confirmed.
void SaveRunChoices(QSettings& settings, const QString& rosterPath, const RunChoices& choices);
