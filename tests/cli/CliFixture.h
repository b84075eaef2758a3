#pragma once
// Runs the built quorvel-cli in a fresh scratch folder per test.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ProcessRunner.h"

class CliTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Runs quorvel-cli with `arguments` under the C locale plus `environment`.
    ProcessResult Cli(const std::vector<std::string>& arguments,
                      const EnvironmentOverrides& environment = {}) const;

    // Copies the tool and its helper, laid out as the tool looks for the
    // helper, into the scratch folder, where every user may run them, and
    // runs that copy from then on: another user may not reach the build tree.
    void StageTool();
    // The quorvel-cli that Cli runs.
    const std::string& Tool() const { return tool_; }

    // A path inside the scratch folder.
    std::string Path(const std::string& name) const;
    // Writes `content` to the scratch file `name` and returns its path.
    std::string WriteFile(const std::string& name, const std::string& content) const;
    static std::string ReadFile(const std::string& path);

    std::filesystem::path scratch_;

  private:
    std::string tool_ = QUORVEL_CLI;
};

// The text of page `page` of a PDF file, as pdftotext lays it out.
std::string PdfPageText(const std::string& pdf, int page);

// The text split at line ends; a final line end ends the last line.
std::vector<std::string> Lines(const std::string& text);

// `messages` as the tool says them of the roster `rosterName`: each
// "quorvel-cli: ROSTER" and the message, on a line of its own.
std::string SaidOfRoster(const std::string& rosterName, const std::vector<std::string>& messages);

// The NAME=VALUE arguments of the worked example of a single filer's week.
std::vector<std::string> WorkedExampleAssignments();

// The line after the message of a run stopped by a bad row.
extern const char* const KCheckHint;

// A pay file holding the worked example's inputs, answers and results.
extern const char* const KWorkedExampleFile;
