#include "payrunwindow/RosterWatcher.h"

#include <QFile>
#include <QFileInfo>

namespace {
bool SameState(const std::optional<RosterStamp>& a, const std::optional<RosterStamp>& b) {
    return a && b ? a->SameState(*b) : a.has_value() == b.has_value();
}
}  // namespace

RosterWatcher::RosterWatcher(QObject* parent) : QObject(parent) {
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this] { Look(true); });
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { Look(false); });
}

std::optional<RosterStamp> RosterWatcher::StampNow() const {
    return StampOfPath(QFile::encodeName(path_).toStdString());
}

void RosterWatcher::Watch(const QString& path, const std::optional<RosterStamp>& loaded) {
    if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
    if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
    path_ = path;
    seen_.reset();
    loaded_ = loaded;
    if (path_.isEmpty()) return;
    watcher_.addPath(QFileInfo(path_).absolutePath());
    watcher_.addPath(path_);
    seen_ = loaded ? loaded : StampNow();
    // The file may have changed between the end of its load and now.
    if (loaded) Look(false);
}

void RosterWatcher::Acknowledge() {
    if (path_.isEmpty()) return;
    seen_ = StampNow();
    loaded_.reset();
    if (!watcher_.files().contains(path_)) watcher_.addPath(path_);
}

// A write may leave the file's state as it was, its time moving by ticks:
// the file written is then told by its bytes.
void RosterWatcher::Look(bool written) {
    if (path_.isEmpty()) return;
    // A file renamed over the name is a new file, which the watcher does
    // not know yet.
    if (!watcher_.files().contains(path_) && QFileInfo::exists(path_)) watcher_.addPath(path_);
    const std::optional<RosterStamp> now = StampNow();
    if (SameState(now, seen_) && !(written && loaded_)) return;
    seen_ = now;
    // Saved again as it was read, it is still the file shown.
    if (now && loaded_ && HoldsWhatWasRead(QFile::encodeName(path_).toStdString(), *loaded_))
        return;
    emit Changed();
}
