#include "payrunwindow/RosterWatcher.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>

RosterWatcher::RosterWatcher(QObject* parent) : QObject(parent) {
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &RosterWatcher::Look);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &RosterWatcher::Look);
}

bool RosterWatcher::Stamp::operator==(const Stamp& other) const {
    return Exists == other.Exists && Device == other.Device && Inode == other.Inode &&
           Size == other.Size && ModifiedNs == other.ModifiedNs;
}

RosterWatcher::Stamp RosterWatcher::StampOf(const QString& path) {
    struct stat status {};
    Stamp stamp;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) return stamp;
    stamp.Exists = true;
    stamp.Device = status.st_dev;
    stamp.Inode = status.st_ino;
    stamp.Size = status.st_size;
    stamp.ModifiedNs =
        static_cast<long long>(status.st_mtim.tv_sec) * 1'000'000'000LL + status.st_mtim.tv_nsec;
    return stamp;
}

void RosterWatcher::Watch(const QString& path) {
    if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
    if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
    path_ = path;
    seen_ = Stamp();
    if (path_.isEmpty()) return;
    watcher_.addPath(QFileInfo(path_).absolutePath());
    watcher_.addPath(path_);
    seen_ = StampOf(path_);
}

void RosterWatcher::Acknowledge() {
    if (path_.isEmpty()) return;
    seen_ = StampOf(path_);
    if (!watcher_.files().contains(path_)) watcher_.addPath(path_);
}

void RosterWatcher::Look() {
    if (path_.isEmpty()) return;
    // A file renamed over the name is a new file, which the watcher does
    // not know yet.
    if (!watcher_.files().contains(path_) && QFileInfo::exists(path_)) watcher_.addPath(path_);
    const Stamp now = StampOf(path_);
    if (now == seen_) return;
    seen_ = now;
    emit Changed();
}
