#include "payrunwindow/RecentRosters.h"

#include <QFileInfo>

namespace {
const QString RecentKey = QStringLiteral("RecentRosters");
}  // namespace

QStringList RecentRosters(QSettings& settings) {
    const QStringList kept = settings.value(RecentKey).toStringList();
    QStringList existing;
    for (const QString& path : kept) {
        if (QFileInfo(path).isFile()) existing << path;
    }
    if (existing.size() != kept.size()) settings.setValue(RecentKey, existing);
    return existing;
}

void RememberRecentRoster(QSettings& settings, const QString& path) {
    QStringList kept = settings.value(RecentKey).toStringList();
    kept.removeAll(path);
    kept.prepend(path);
    while (kept.size() > RecentRostersKept) kept.removeLast();
    settings.setValue(RecentKey, kept);
}

void ForgetRecentRosters(QSettings& settings) { settings.remove(RecentKey); }
