#pragma once
// Command enabling: before a pop-up menu opens, its window is asked about
// each item through a TCommandEnabler. A window answers for the ids of its
// response entries; an item whose id has no entry is greyed.

#include "wintypes/WinTypes.h"

class TCommandEnabler {
  public:
    explicit TCommandEnabler(uint id) : id_(id) {}

    uint GetId() const { return id_; }
    void Enable(bool enable = true) { enabled_ = enable; }
    bool IsEnabled() const { return enabled_; }

  private:
    uint id_;
    bool enabled_ = true;
};

// One response entry: the enabler handler of a command id.
template <class Window>
struct TCommandEnablerEntry {
    uint Id;
    void (Window::*Handler)(TCommandEnabler&);
};

// Runs the handler of the first entry for `enabler`'s id; false if none has it.
template <class Window, int Count>
bool DispatchCommandEnabler(Window& window, const TCommandEnablerEntry<Window> (&entries)[Count],
                            TCommandEnabler& enabler) {
    for (const TCommandEnablerEntry<Window>& entry : entries) {
        if (entry.Id == enabler.GetId()) {
            (window.*entry.Handler)(enabler);
            return true;
        }
    }
    return false;
}
