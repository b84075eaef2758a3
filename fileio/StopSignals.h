#pragma once
// What a stop signal (SIGINT, SIGTERM, SIGHUP, or SIGPIPE from a closed
// pipe) does to the fresh files of a save: it removes them, and the process
// then dies of the signal as it would have without them, so that no hidden
// half-written file outlives a stopped run.
//
// This is the one process-wide state of the core, and the only one there can
// be: a signal's handler belongs to the process, not to a caller, and it can
// reach no object of the save it interrupts. So the names of the fresh files
// are kept here, in a fixed table that the handler reads without allocating
// or locking, and removes with unlinkat(2) alone.

#include <atomic>
#include <cstddef>

// Installs the handlers, for the stop signals whose action is the default
// one: a signal the process was started with ignored (nohup's SIGHUP, a
// background job's SIGINT) stays ignored. Without this call the table is
// kept but no signal consults it.
void RemoveFreshFilesOnStop();

// Whether `signal` is ignored: for a stop signal, whether the process was
// started so (a shell's trap '' PIPE), which a caller keeps to itself too.
bool SignalIgnored(int signal);

// Puts the fresh file `name` of the folder open as `directory` in the table;
// both must stay valid until Forget. Returns the entry, or -1 when the table
// is full and the file would be left behind.
int RememberFreshFile(int directory, const char* name);
void ForgetFreshFile(int entry);

// The fresh files of many saves at once (fileio/FileBatch.h), more than the
// table holds: an array of paths, each removed while its entry is Ready.
struct FreshPath {
    std::atomic<bool> Ready{false};
    const char* Path = nullptr;  // relative to the working folder, which never changes
};
// Puts the `count` entries of `paths` in the table; they must stay valid
// until ForgetFreshPaths. Returns the list's entry, or -1 when the table is
// full.
int RememberFreshPaths(const FreshPath* paths, std::size_t count);
void ForgetFreshPaths(int entry);

// Removes every fresh file in the table and ends the process by `signal`,
// with that signal's default action: a closed pipe found by EPIPE ends the
// run as SIGPIPE would have.
[[noreturn]] void StopBySignal(int signal);

// While one lives, a stop signal waits: the files being committed together
// are all committed, or none is, and the signal is acted on once the last
// of these ends.
class StopSignalsHeld {
  public:
    StopSignalsHeld();
    ~StopSignalsHeld();
    StopSignalsHeld(const StopSignalsHeld&) = delete;
    StopSignalsHeld& operator=(const StopSignalsHeld&) = delete;
};

// While signals are held: the stop signal that came meanwhile, or 0. It is
// taken, so the hold's end no longer acts on it: the caller, having finished
// what it began, says so and then ends by it with StopBySignal.
int TakeHeldStopSignal();
