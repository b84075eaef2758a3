#pragma once
// The rosters opened lately, newest first, kept in the settings for
// File › Open Recent.

#include <QSettings>
#include <QString>
#include <QStringList>

inline constexpr int RecentRostersKept = 10;

// The rosters still on disk, newest first. Those gone are forgotten, so
// that the menu never offers a file that cannot be opened.
QStringList RecentRosters(QSettings& settings);

// Puts `path` first, dropping its older entry and the oldest past the
// number kept.
void RememberRecentRoster(QSettings& settings, const QString& path);

void ForgetRecentRosters(QSettings& settings);
