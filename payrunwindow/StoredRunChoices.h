#pragma once
// A roster's run choices kept in the settings, under the roster's canonical
// path, so that every name leading to the same file finds the same choices.

#include <QSettings>
#include <QString>

#include "payrunwindow/runplans/RunChoices.h"

// The choices kept for the roster at `rosterPath`; where none are kept, no
// comment, no groups, no columns mapped or carried, and the pay date `today`.
RunChoices LoadRunChoices(QSettings& settings, const QString& rosterPath, const TDate& today);

void SaveRunChoices(QSettings& settings, const QString& rosterPath, const RunChoices& choices);
