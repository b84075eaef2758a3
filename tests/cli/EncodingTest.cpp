// batch --encoding through the real tool, on a spreadsheet's real exports:
// a Windows-1252 export read with windows-1252 pays as its UTF-8 export
// does in every output; without it, the results CSV carries its bytes, a
// run that reads a cell as text (JSON, a comment, a file's name, a
// register's group) refuses it naming the line and the column, and the
// check warns of each. A byte Windows-1252 leaves undefined and
// UTF-16 text are refused.

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CliFixture.h"
#include "tests/fixtures/Files.h"

using ::testing::HasSubstr;

namespace {
const std::string KExports = QUORVEL_EXPORTS;
const std::string KNotUtf8 =
    " is not UTF-8 text; save the roster as CSV UTF-8, or give --encoding windows-1252";

std::string Export(const std::string& name) { return ReadBytes(KExports + "/" + name); }

// What a run of an export writes: the results, the register by Name, the
// names of the pay files named by Name, and the JSON Lines.
struct Written {
    std::string Results;
    std::string Register;
    std::vector<std::string> PayFiles;
    std::string Json;
    bool operator==(const Written& other) const {
        return Results == other.Results && Register == other.Register &&
               PayFiles == other.PayFiles && Json == other.Json;
    }
};

class Encoding : public CliTest {
  protected:
    // Pays the export `roster` into the folder `folder`, with the export's
    // number and totals options and `options` after them.
    Written Pay(const std::string& folder, const std::string& roster,
                const std::vector<std::string>& options) {
        std::filesystem::create_directories(Path(folder + "/weeks"));
        const std::string path = WriteFile(folder + "/roster.csv", roster);
        std::vector<std::string> common{"--spreadsheet-numbers", "--skip-totals"};
        common.insert(common.end(), options.begin(), options.end());
        std::vector<std::string> files{"batch",
                                       path,
                                       "-o",
                                       Path(folder + "/results.csv"),
                                       "--register",
                                       Path(folder + "/register.csv"),
                                       "--group-by",
                                       "Name",
                                       "--payfile-each",
                                       Path(folder + "/weeks/{Name}.PT7")};
        files.insert(files.end(), common.begin(), common.end());
        const ProcessResult paid = Cli(files);
        EXPECT_EQ(paid.ExitStatus, 0) << paid.Err;
        std::vector<std::string> json{"batch", path, "--format", "jsonl"};
        json.insert(json.end(), common.begin(), common.end());
        const ProcessResult lines = Cli(json);
        EXPECT_EQ(lines.ExitStatus, 0) << lines.Err;
        Written written{ReadFile(Path(folder + "/results.csv")),
                        ReadFile(Path(folder + "/register.csv")),
                        {},
                        lines.Out};
        written.PayFiles = Listing(Path(folder + "/weeks"));
        return written;
    }
};

TEST_F(Encoding, PayAWindows1252ExportAsItsUtf8ExportInEveryOutput) {
    const Written utf8 = Pay("utf8", Export("slots-textcsv.csv"), {});
    EXPECT_THAT(utf8.Json, HasSubstr("\"Name\":\"M\xC3\xBCller, J\xC3\xB6rg\""));
    EXPECT_THAT(utf8.PayFiles, ::testing::Contains("Ferreira, Jo\xC3\xA3o.PT7"));
    EXPECT_EQ(Pay("cp1252", Export("slots-cp1252.csv"), {"--encoding", "windows-1252"}), utf8);
    EXPECT_EQ(Pay("alias", Export("slots-cp1252.csv"), {"--encoding=cp1252"}), utf8);
    // A byte-order mark says UTF-8 whatever the option says.
    EXPECT_EQ(
        Pay("mark", "\xEF\xBB\xBF" + Export("slots-textcsv.csv"), {"--encoding", "windows-1252"}),
        utf8);
}

TEST_F(Encoding, WithoutItCarryTheBytesButRefuseThemAsText) {
    const std::string roster = WriteFile("roster.csv", Export("slots-cp1252.csv"));
    const std::vector<std::string> exportOptions{"--spreadsheet-numbers", "--skip-totals"};
    const auto batch = [&](std::vector<std::string> arguments) {
        arguments.insert(arguments.end(), exportOptions.begin(), exportOptions.end());
        return Cli(arguments);
    };
    const ProcessResult plain = batch({"batch", roster, "-o", Path("results.csv")});
    EXPECT_EQ(plain.ExitStatus, 0) << plain.Err;
    EXPECT_THAT(ReadFile(Path("results.csv")), HasSubstr("\n1005,\"M\xFCller, J\xF6rg\",Shop,"));

    const std::string mueller = "Name: \"M\\xfcller, J\\xf6rg\"" + KNotUtf8;
    const ProcessResult json = batch({"batch", roster, "--format", "jsonl"});
    EXPECT_EQ(json.ExitStatus, 2);
    EXPECT_EQ(Lines(json.Out).size(), 4U);
    EXPECT_EQ(json.Err, "quorvel-cli: " + roster + ":6: " + mueller + "\n");

    const ProcessResult check = batch({"batch", "--check", roster});
    EXPECT_EQ(check.ExitStatus, 0);
    EXPECT_EQ(Lines(check.Out),
              (std::vector<std::string>{
                  roster + ":6: warning: " + mueller,
                  roster + ":11: warning: Name: \"Ferreira, Jo\\xe3o\"" + KNotUtf8,
                  roster + ":26: note: left out a totals row (\"TOTAL\" in Name)"}));
    EXPECT_EQ(batch({"batch", "--check", "--strict", roster}).ExitStatus, 2);
}

struct TextUseCase {
    const char* Name;
    std::vector<std::string> Options;  // "@NAME": NAME in the scratch folder
    std::string Message;               // after "quorvel-cli: ROSTER:"
};

class TextUse : public CliTest, public ::testing::WithParamInterface<TextUseCase> {};

// Wherever a run reads a cell as text, the cell that is not UTF-8 stops it
// at its row, naming its column; the results CSV alone carries it.
TEST_P(TextUse, NamesTheCellThatIsNotUtf8) {
    std::filesystem::create_directory(Path("weeks"));
    const std::string roster = WriteFile("roster.csv",
                                         "Name,Dept,StraightHours,HourlyRate,Comment\n"
                                         "Lee,Shop,40,18,\n"
                                         "M\xFCller,Sh\xF6p,40,18,\n"
                                         "Kim,Shop,40,18,caf\xE9\n");
    std::vector<std::string> arguments{"batch", roster, "-o", Path("results.csv")};
    for (const std::string& option : GetParam().Options)
        arguments.push_back(option[0] == '@' ? Path(option.substr(1)) : option);
    const ProcessResult result = Cli(arguments);
    EXPECT_EQ(result.ExitStatus, 2);
    EXPECT_EQ(Lines(result.Err).front(),
              "quorvel-cli: " + roster + ":" + GetParam().Message + KNotUtf8);
    EXPECT_FALSE(std::filesystem::exists(Path("results.csv")));
}

INSTANTIATE_TEST_SUITE_P(
    Cli, TextUse,
    ::testing::Values(TextUseCase{"JsonLines", {"--format", "jsonl"}, "3: Name: \"M\\xfcller\""},
                      TextUseCase{"CommentTemplate",
                                  {"--pdf", "@stubs.pdf", "--comment", "{Dept}"},
                                  "3: Dept: \"Sh\\xf6p\""},
                      TextUseCase{
                          "CommentCell", {"--pdf", "@stubs.pdf"}, "4: Comment: \"caf\\xe9\""},
                      TextUseCase{"FileName",
                                  {"--payfile-each", "@weeks/{Name}.PT7"},
                                  "3: --payfile-each: Name: \"M\\xfcller\""},
                      TextUseCase{"RegisterGroup",
                                  {"--register", "@register.csv", "--group-by", "Dept"},
                                  "3: Dept: \"Sh\\xf6p\""}),
    [](const ::testing::TestParamInfo<TextUseCase>& info) { return info.param.Name; });

struct RefusedCase {
    const char* Name;
    std::vector<std::string> Options;
    std::string Message;  // after "quorvel-cli: ROSTER"
};

class EncodingRefusal : public CliTest, public ::testing::WithParamInterface<RefusedCase> {};

// Each is refused by the run and by the check alike; Müller's ü is made
// 0x81, which Windows-1252 leaves undefined.
TEST_P(EncodingRefusal, StopsTheRunAndFailsTheCheck) {
    std::string undefined = Export("slots-cp1252.csv");
    undefined.replace(undefined.find('\xFC'), 1, "\x81");
    const std::string roster = GetParam().Options.empty()
                                   ? WriteFile("roster.txt", Export("slots-utf16.txt"))
                                   : WriteFile("roster.csv", undefined);
    for (const bool check : {false, true}) {
        std::vector<std::string> arguments{"batch", roster, "--spreadsheet-numbers"};
        if (check) arguments.emplace_back("--check");
        arguments.insert(arguments.end(), GetParam().Options.begin(), GetParam().Options.end());
        const ProcessResult result = Cli(arguments);
        EXPECT_EQ(result.ExitStatus, 2);
        EXPECT_EQ(Lines(check ? result.Out : result.Err).front(),
                  (check ? "" : "quorvel-cli: ") + roster + GetParam().Message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cli, EncodingRefusal,
    ::testing::Values(RefusedCase{"UndefinedByte",
                                  {"--encoding", "windows-1252"},
                                  ":6: Name: \"M\\x81ller, J\\xf6rg\" holds the byte 0x81, which "
                                  "is no Windows-1252 character; save the roster as CSV UTF-8"},
                      RefusedCase{"Utf16",
                                  {},
                                  ":1: the roster is UTF-16 text; save the roster "
                                  "as CSV UTF-8"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return info.param.Name; });

TEST_F(Encoding, KnowsOnlyItsNames) {
    const ProcessResult result = Cli({"batch", "roster.csv", "--encoding", "latin-1"});
    EXPECT_EQ(result.ExitStatus, 2);
    EXPECT_EQ(Lines(result.Err).front(),
              "quorvel-cli: unknown --encoding \"latin-1\" (utf-8 or windows-1252)");
}
}  // namespace
