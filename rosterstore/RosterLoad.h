#pragma once
// A roster read from its file into a PaidRoster, every row paid and checked
// as batch --check checks it, off the window's thread: it shares nothing,
// tells its progress to the caller's callback and stops early once the
// caller's cancel flag is set. The file's stamp is taken from the loading
// descriptor as the load starts and again as it ends, with the digest of
// every byte read, so that a file written or replaced while it was read is
// told: the store may then hold rows of two files.

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "payrun/RunSettings.h"
#include "rosterstore/PaidRoster.h"
#include "rosterstore/RosterStamp.h"

struct LoadProgress {
    long Rows = 0;
    long long BytesRead = 0;
    long long Bytes = -1;  // the roster's size, -1 when it has none (a pipe)
};

struct RosterLoad {
    enum Kind { Loaded, Failed, Cancelled };
    Kind Kind = Loaded;
    std::shared_ptr<const PaidRoster> Roster;  // when Loaded
    // When Failed: the message quorvel-cli batch gives, without the
    // program's name: the file cannot be read, or it is no roster.
    std::string Message;
    // When Failed for its header: which fault it is, and the header's name
    // of the column it is about (empty for none), for the one setting that
    // mends it.
    FindingKind FaultKind = FindingKind::Other;
    std::string FaultCell = {};
    // When Loaded: the file as it was read, and whether it changed on disk
    // while it was: written to, or another file put in its place.
    RosterStamp Stamp;
    bool ChangedWhileLoading = false;
};

using LoadProgressCallback = std::function<void(const LoadProgress&)>;

// Reads the roster at `path`. `progress`, if set, is called on the loading
// thread every few thousand rows and once at the end. With a `key`, a row
// repeating an earlier row's key is a problem, and a roster without the
// key's column fails.
RosterLoad LoadRoster(const std::string& path, const RunSettings& settings,
                      const LoadProgressCallback& progress, const std::atomic<bool>& cancel,
                      const std::optional<std::string>& key = std::nullopt);

// Reads the roster from `fd`, which stays open, named `path` in messages.
RosterLoad LoadRosterFrom(int fd, const std::string& path, const RunSettings& settings,
                          const LoadProgressCallback& progress, const std::atomic<bool>& cancel,
                          const std::optional<std::string>& key = std::nullopt);
