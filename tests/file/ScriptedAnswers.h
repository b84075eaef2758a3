#pragma once
// A message box answerer that follows a script, and the four messages File
// shows.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "platform/MessageBox.h"

struct Asked {
    std::string Text;
    uint Type;
    bool operator==(const Asked& other) const { return Text == other.Text && Type == other.Type; }
};

inline void PrintTo(const Asked& asked, std::ostream* out) {
    *out << '"' << asked.Text << "\" type " << asked.Type;
}

// Answers message boxes from a list, checks caption and owner, and records
// what was asked. An answer may run an action first (to change the disk
// between two attempts). When the list runs out it answers Cancel, so a
// retry loop always ends.
class ScriptedAnswers {
  public:
    struct Answer {
        int Button;
        std::function<void()> Before = {};
    };

    ScriptedAnswers(std::initializer_list<Answer> answers = {}) : answers_(answers) {
        previous_ = InstallMessageBoxHandler([this](const MessageBoxRequest& request) {
            EXPECT_EQ(request.Caption, "Quorvel");
            EXPECT_EQ(request.Owner, HMainWindow);
            asked_.push_back({request.Text, request.Type});
            if (answers_.empty()) return static_cast<int>(IDCANCEL);
            Answer answer = std::move(answers_.front());
            answers_.pop_front();
            if (answer.Before) answer.Before();
            return answer.Button;
        });
    }
    ~ScriptedAnswers() { InstallMessageBoxHandler(std::move(previous_)); }

    const std::vector<Asked>& AskedSoFar() const { return asked_; }

  private:
    std::deque<Answer> answers_;
    std::vector<Asked> asked_;
    MessageBoxHandler previous_;
};

inline const Asked OverwriteQuestion{"File already exist, overwrite ?", MB_OKCANCEL};
inline const Asked SaveError{"Error saving file, retry ?", MB_OKCANCEL};
inline const Asked OpenError{"Error opening file, retry ?", MB_OKCANCEL};
inline const Asked NotPayFile{"This is not a Quorvel file !", MB_OK};
