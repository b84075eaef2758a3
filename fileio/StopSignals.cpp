#include "fileio/StopSignals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstring>

namespace {

constexpr int StopSignalList[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

// The longest name a directory entry may have, and its end.
constexpr std::size_t NameSize = 256;

// More than a run ever has open at once: the results, the reports, and the
// saves of a few threads.
constexpr int Entries = 64;

enum EntryState { Free, Filling, Ready };

struct Entry {
    std::atomic<int> State{Free};
    int Directory = -1;
    char Name[NameSize] = {};
};

Entry Table[Entries];

static_assert(std::atomic<int>::is_always_lock_free, "the handler may not take locks");

// More than a run ever writes at once: the files of one employee each of a
// batch, and a test's.
constexpr int Lists = 8;

struct PathList {
    std::atomic<const FreshPath*> Paths{nullptr};
    std::size_t Count = 0;
};

PathList ListTable[Lists];
const FreshPath ClaimedList;  // a list entry being filled in

std::atomic<int> Holds{0};
std::atomic<int> PendingSignal{0};

void RemoveAll() {
    for (Entry& entry : Table)
        if (entry.State.load(std::memory_order_acquire) == Ready)
            ::unlinkat(entry.Directory, entry.Name, 0);
    for (const PathList& list : ListTable) {
        const FreshPath* const paths = list.Paths.load(std::memory_order_acquire);
        if (paths == nullptr || paths == &ClaimedList) continue;
        for (std::size_t i = 0; i < list.Count; ++i)
            if (paths[i].Ready.load(std::memory_order_acquire))
                ::unlinkat(AT_FDCWD, paths[i].Path, 0);
    }
}

void OnStop(int signal) {
    if (Holds.load() > 0) {
        PendingSignal.store(signal);
        return;
    }
    StopBySignal(signal);
}

}  // namespace

bool SignalIgnored(int signal) {
    struct sigaction current {};
    return ::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

void RemoveFreshFilesOnStop() {
    for (const int signal : StopSignalList) {
        if (SignalIgnored(signal)) continue;
        struct sigaction action {};
        action.sa_handler = OnStop;
        action.sa_flags = SA_RESTART;
        sigfillset(&action.sa_mask);
        ::sigaction(signal, &action, nullptr);
    }
}

int RememberFreshFile(int directory, const char* name) {
    const std::size_t length = std::strlen(name);
    if (length >= NameSize) return -1;
    for (int index = 0; index < Entries; ++index) {
        int expected = Free;
        if (!Table[index].State.compare_exchange_strong(expected, Filling)) continue;
        Table[index].Directory = directory;
        std::memcpy(Table[index].Name, name, length + 1);
        Table[index].State.store(Ready, std::memory_order_release);
        return index;
    }
    return -1;
}

void ForgetFreshFile(int entry) {
    if (entry >= 0 && entry < Entries) Table[entry].State.store(Free, std::memory_order_release);
}

// A list's entry is claimed, then given its count, then its paths, so the
// handler reads the count only once it sees the paths.
int RememberFreshPaths(const FreshPath* paths, std::size_t count) {
    for (int index = 0; index < Lists; ++index) {
        const FreshPath* expected = nullptr;
        if (!ListTable[index].Paths.compare_exchange_strong(expected, &ClaimedList)) continue;
        ListTable[index].Count = count;
        ListTable[index].Paths.store(paths, std::memory_order_release);
        return index;
    }
    return -1;
}

void ForgetFreshPaths(int entry) {
    if (entry >= 0 && entry < Lists)
        ListTable[entry].Paths.store(nullptr, std::memory_order_release);
}

void StopBySignal(int signal) {
    RemoveAll();
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    ::sigaction(signal, &action, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signal);
    // A signal whose default is to go on (none of the stop signals) still
    // ends the process.
    ::_exit(128 + signal);
}

StopSignalsHeld::StopSignalsHeld() { Holds.fetch_add(1); }

StopSignalsHeld::~StopSignalsHeld() {
    if (Holds.fetch_sub(1) == 1) {
        const int signal = PendingSignal.exchange(0);
        if (signal != 0) StopBySignal(signal);
    }
}

int TakeHeldStopSignal() { return PendingSignal.exchange(0); }
