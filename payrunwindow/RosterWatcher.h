#pragma once
// Tells when the roster shown changes on disk: written in place, removed, or
// replaced by another file under its name, as editors that save through a
// fresh file and a rename do. A file replaced so is no longer the one
// watched, so its folder is watched too, and the name watched again.
// Watched from the stamp of the file as it was loaded, it tells a change
// made before the watch began, and none for a file saved again with the
// very bytes that were read.

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <optional>

#include "rosterstore/RosterStamp.h"

class RosterWatcher : public QObject {
    Q_OBJECT

  public:
    explicit RosterWatcher(QObject* parent = nullptr);

    // Watches `path` from the file `loaded` was read from, or else from
    // what it is now; an empty path watches nothing. A file that is no
    // longer the one loaded is told at once.
    void Watch(const QString& path, const std::optional<RosterStamp>& loaded = std::nullopt);

    // What is on disk now is what the window shows (after a reload).
    void Acknowledge();

  signals:
    // The file is no longer what it was when watched or acknowledged.
    void Changed();

  private:
    std::optional<RosterStamp> StampNow() const;
    // `written`: the file itself was written, not just its folder.
    void Look(bool written);

    QFileSystemWatcher watcher_;
    QString path_;
    std::optional<RosterStamp> seen_;    // the file's state last looked at; none: no file
    std::optional<RosterStamp> loaded_;  // as read, with its digest
};
