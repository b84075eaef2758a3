/*
 * Builds lists of column names from a roster or a header, each keeping header order and any
 * repeated name.
 */
#include "payrunwindow/views/OfferedColumns.h"

#include <QString>
#include <string>

#include "engine/ValueTable.h"
#include "payrun/InputLookalike.h"

QStringList CarriedNames(const PaidRoster& roster) {
    QStringList names;
    for (const std::size_t column : roster.CarriedColumns())
        names << QString::fromStdString(roster.Names()[column]);
    return names;
}

QStringList HeaderOf(const PaidRoster& roster) {
    QStringList names;
    for (const std::string& name : roster.Names()) names << QString::fromStdString(name);
    return names;
}

QStringList LookalikeNames(const QStringList& header) {
    QStringList names;
    for (const QString& name : header) {
        const std::string text = name.toStdString();
        // A name that is already an input's own is left out; only one that fails the exact lookup
        // yet resembles an input gets in.
        if (ValueIndexFromName(text) < 0 && LookalikeInput(text) >= 0) names << name;
    }
    return names;
}

QStringList UnknownNames(const QStringList& header) {
    QStringList names;
    // The match on Comment is case-sensitive, so "comment" is listed unless it names an input.
    for (const QString& name : header)
        if (name != QLatin1String("Comment") && ValueIndexFromName(name.toStdString()) < 0)
            names << name;
    return names;
}
