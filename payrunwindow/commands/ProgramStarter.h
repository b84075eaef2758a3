#pragma once
// Starting another program detached from this one, as a seam the tests
// replace: true when it was started.

#include <QString>
#include <QStringList>
#include <functional>

using ProgramStarter = std::function<bool(const QString& program, const QStringList& arguments)>;

// QProcess::startDetached.
ProgramStarter DetachedStarter();
