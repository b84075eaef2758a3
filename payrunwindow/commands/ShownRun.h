#pragma once
// What a command on the roster shown asks of the window that shows it, at
// the moment it runs: which roster, the choices kept for it, how many
// problems it has, which hold the exports back, whether the clerk pays now
// (the pay date confirmed, the warnings agreed to: ProblemsLeft.h), and the
// columns it carries, which name the files of one employee each.

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

#include "payrunwindow/runplans/ExportRun.h"
#include "payrunwindow/runplans/RunChoices.h"

struct ShownRun {
    std::function<QString()> ShownPath;       // empty while none is shown
    std::function<RunChoices()> KeptChoices;  // the choices kept for the roster shown
    std::function<qint64()> ProblemCount;
    std::function<QStringList()> CarriedColumns;
    // Whether the clerk pays now: the pay date confirmed, the warnings agreed
    // to; none: nothing is asked.
    std::function<bool()> PayAgreed = {};
    // Whether the settings an export of `kind` needs are there; when not,
    // the window asks for them and the export waits; none: they always are.
    std::function<bool(ExportKind kind)> SettingsReady = {};
};
