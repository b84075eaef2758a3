#pragma once
// Tells when the roster shown changes on disk: written in place, removed, or
// replaced by another file under its name, as editors that save through a
// fresh file and a rename do. A file replaced so is no longer the one
// watched, so its folder is watched too, and the name watched again.

#include <sys/types.h>

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

class RosterWatcher : public QObject {
    Q_OBJECT

  public:
    explicit RosterWatcher(QObject* parent = nullptr);

    // Watches `path` from what it is now; an empty path watches nothing.
    void Watch(const QString& path);

    // What is on disk now is what the window shows (after a reload).
    void Acknowledge();

  signals:
    // The file is no longer what it was when watched or acknowledged.
    void Changed();

  private:
    // What tells one state of the file from another.
    struct Stamp {
        bool Exists = false;
        dev_t Device = 0;
        ino_t Inode = 0;
        off_t Size = 0;
        long long ModifiedNs = 0;
        bool operator==(const Stamp& other) const;
    };
    static Stamp StampOf(const QString& path);

    void Look();

    QFileSystemWatcher watcher_;
    QString path_;
    Stamp seen_;
};
