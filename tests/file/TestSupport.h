#pragma once
// Helpers for the pay file tests: a scratch directory, whole-file reads and
// writes, and a message box answerer that follows a script.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/MessageBox.h"
#include "tests/fixtures/ScratchDirectory.h"

namespace fs = std::filesystem;

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The names in a directory, sorted, to show that no stray file was left.
inline std::vector<std::string> Listing(const fs::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

struct Asked {
    std::string text;
    uint type;
    bool operator==(const Asked& other) const { return text == other.text && type == other.type; }
};

inline void PrintTo(const Asked& asked, std::ostream* out) {
    *out << '"' << asked.text << "\" type " << asked.type;
}

// Answers message boxes from a list, checks caption and owner, and records
// what was asked. An answer may run an action first (to change the disk
// between two attempts). When the list runs out it answers Cancel, so a
// retry loop always ends.
class ScriptedAnswers {
  public:
    struct Answer {
        int button;
        std::function<void()> before = {};
    };

    ScriptedAnswers(std::initializer_list<Answer> answers = {}) : answers_(answers) {
        previous_ = InstallMessageBoxHandler([this](const MessageBoxRequest& request) {
            EXPECT_EQ(request.caption, "Quorvel");
            EXPECT_EQ(request.owner, HMainWindow);
            asked_.push_back({request.text, request.type});
            if (answers_.empty()) return static_cast<int>(IDCANCEL);
            Answer answer = std::move(answers_.front());
            answers_.pop_front();
            if (answer.before) answer.before();
            return answer.button;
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

#include "file/PayFile.h"

// Calls File on a copy of `path` and checks that File left the name alone.
inline void CallFile(int option, const std::string& path) {
    std::string name = path;
    EXPECT_EQ(File(option, name.data()), 0);
    EXPECT_EQ(name, path);
}
