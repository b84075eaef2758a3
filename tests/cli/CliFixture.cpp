/*
 * Gives each test a scratch folder of its own, runs the command-line tool as a child process and
 * builds the input files and expected texts the tests compare against. SetUp makes the folder that
 * Path, WriteFile and StageTool rely on, and TearDown deletes it with all it holds. Cli starts
 * whatever tool_ names at that moment, so StageTool has to run before the calls that are meant for
 * the copy.
 */
#include "CliFixture.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>

void CliTest::SetUp() {
    // mkdtemp overwrites the six X's in place, so the pattern must be a writable string, and
    // scratch_ can take its value only after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvel-cli-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    scratch_ = pattern;
}

void CliTest::TearDown() {
    // With an error_code, a failed removal does not throw, so a folder left behind cannot fail the
    // test.
    std::error_code ignored;
    std::filesystem::remove_all(scratch_, ignored);
}

ProcessResult CliTest::Cli(const std::vector<std::string>& arguments,
                           const EnvironmentOverrides& environment) const {
    std::vector<std::string> command{tool_};
    command.insert(command.end(), arguments.begin(), arguments.end());
    EnvironmentOverrides settings{{"LC_ALL", "C"}};
    settings.insert(settings.end(), environment.begin(), environment.end());
    return RunProcess(command, settings);
}

void CliTest::StageTool() {
    namespace fs = std::filesystem;
    const fs::path built = QUORVEL_CLI;
    const fs::path root = scratch_ / "staged";
    const fs::path tool = root / "bin" / built.filename();
    // The helper keeps its position relative to the tool: with /b/cli/tool and /b/pdf/helper the
    // relative path is ../pdf/helper, which from staged/bin normalizes to staged/pdf/helper.
    const fs::path helper =
        (tool.parent_path() / fs::relative(QUORVEL_CLI_PDF, built.parent_path()))
            .lexically_normal();
    const fs::path helperInRoot = helper.lexically_relative(root);
    // A helper more than one level above the tool's folder would land outside the staged root, so
    // the test stops before anything is copied.
    ASSERT_FALSE(helperInRoot.empty() || *helperInRoot.begin() == "..") << helper;

    constexpr fs::perms EveryoneRuns = fs::perms::owner_all | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read |
                                       fs::perms::others_exec;
    // mkdtemp gives access to the owner alone. Execute without read lets other users pass through
    // the folder but not list it.
    fs::permissions(scratch_, fs::perms::group_exec | fs::perms::others_exec,
                    fs::perm_options::add);
    fs::create_directories(tool.parent_path());
    fs::create_directories(helper.parent_path());
    fs::copy_file(built, tool);
    fs::copy_file(QUORVEL_CLI_PDF, helper);
    fs::permissions(root, EveryoneRuns);
    // The iterator does not visit root itself, hence the separate call before it.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
        fs::permissions(entry.path(), EveryoneRuns);
    tool_ = tool.string();
}

std::string CliTest::Path(const std::string& name) const { return (scratch_ / name).string(); }

std::string CliTest::WriteFile(const std::string& name, const std::string& content) const {
    std::string path = Path(name);
    // The temporary stream is closed at the end of this statement, so the content is on file
    // before a tool is given the path.
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

std::string CliTest::ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string PdfPageText(const std::string& pdf, int page) {
    const std::string number = std::to_string(page);
    const ProcessResult text =
        RunProcess({"pdftotext", "-layout", "-f", number, "-l", number, pdf, "-"});
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(text.ExitStatus, 0) << text.Err;
    return text.Out;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // "a\n\nb" gives "a", "" and "b"; "a\n" gives just "a", and empty text gives no lines.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> WorkedExampleAssignments() {
    return {"StraightHours=40",     "OvertimeHours=5",      "DoubleTimeHours=1",
            "HolidayHours=8",       "HolidayHoursWorked=0", "HourlyRate=10",
            "ShiftDifferential=10", "FilingStatus=1",       "Allowances=1",
            "NonTaxableDollars=20", "NonTaxablePercent=5",  "StateTaxPercent=5",
            "LocalTaxPercent=1",    "TaxableDeductions=10"};
}

const char* const KWorkedExampleFile =
    "quorvel 40 5 8 0 10 10 1 1 20 5 5 1 10 30.8 6.16 43.2378 75.4136 400 80 80 0 56 0 616 "
    "399.5886 1 0 517.12 ";

std::string SaidOfRoster(const std::string& rosterName, const std::vector<std::string>& messages) {
    std::string said;
    for (const std::string& message : messages)
        said.append("quorvel-cli: ").append(rosterName).append(message) += '\n';
    return said;
}

const char* const KCheckHint =
    "quorvel-cli: \"quorvel-cli batch --check ROSTER\" lists every problem\n";
