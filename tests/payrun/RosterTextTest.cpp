// A roster's text read as UTF-8 or decoded from Windows-1252: which bytes
// are text under each, what Windows-1252 bytes become, the reader that
// hands every cell on as UTF-8.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "fileio/FileDescriptor.h"
#include "payrun/RosterReader.h"
#include "payrun/Windows1252.h"
#include "tests/fixtures/MemoryFile.h"
#include "text/Utf8.h"

namespace {
struct TextCase {
    const char* Name;
    std::string Bytes;
    bool Utf8;                               // whether it is UTF-8 text as it stands
    std::optional<std::string> Windows1252;  // read as Windows-1252, as UTF-8; none: undefined
};

class RosterTextBytes : public ::testing::TestWithParam<TextCase> {};

TEST_P(RosterTextBytes, AreUtf8OrDecodeFromWindows1252) {
    const TextCase& c = GetParam();
    EXPECT_EQ(IsUtf8(c.Bytes), c.Utf8);
    std::string decoded;
    const std::size_t undefined = AppendWindows1252AsUtf8(decoded, c.Bytes);
    if (c.Windows1252) {
        EXPECT_EQ(undefined, std::string::npos);
        EXPECT_EQ(decoded, *c.Windows1252);
    } else {
        EXPECT_NE(undefined, std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RosterTextBytes,
    ::testing::Values(
        TextCase{"Empty", "", true, ""},
        TextCase{"Ascii", "Quill, Ada 1001", true, "Quill, Ada 1001"},
        TextCase{"LongAsciiPastEightBytesThenInvalid", "abcdefghijklmnop\xFC", false,
                 "abcdefghijklmnop\xC3\xBC"},
        TextCase{"EuroAt0x80", "\x80", false, "\xE2\x82\xAC"},
        TextCase{"UUmlautAt0xFC", "M\xFCller", false, "M\xC3\xBCller"},
        TextCase{"CodePageLettersAndQuotes", "\x8A\x9C\x9F\x93\x94\x96", false,
                 "\xC5\xA0\xC5\x93\xC5\xB8\xE2\x80\x9C\xE2\x80\x9D\xE2\x80\x93"},
        TextCase{"NoBreakSpaceAt0xA0", "\xA0", false, "\xC2\xA0"},
        TextCase{"Undefined0x81", "M\x81ller", false, std::nullopt},
        TextCase{"Undefined0x8D", "\x8D", false, std::nullopt},
        TextCase{"Undefined0x8F", "\x8F", false, std::nullopt},
        TextCase{"Undefined0x90", "\x90", false, std::nullopt},
        TextCase{"Undefined0x9D", "\x9D", false, std::nullopt},
        TextCase{"Utf8TwoThreeAndFourBytes", "\xC3\xBC\xE2\x82\xAC\xF0\x9F\x98\x80", true,
                 "\xC3\x83\xC2\xBC\xC3\xA2\xE2\x80\x9A\xC2\xAC\xC3\xB0\xC5\xB8\xCB\x9C\xE2\x82"
                 "\xAC"},
        TextCase{"OverlongSlash", "\xC0\xAF", false, "\xC3\x80\xC2\xAF"},
        TextCase{"OverlongThreeBytes", "\xE0\x80\xAF", false, "\xC3\xA0\xE2\x82\xAC\xC2\xAF"},
        TextCase{"Surrogate", "\xED\xA0\x80", false, "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
        TextCase{"AboveTheLastCodePoint", "\xF4\x90\x80\x80", false, std::nullopt},
        TextCase{"TruncatedAtTheEnd", "ab\xE2\x82", false, "ab\xC3\xA2\xE2\x80\x9A"},
        TextCase{"LoneContinuation", "\xBC", false, "\xC2\xBC"}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return info.param.Name; });

// The records of `text` read under `text`'s setting, as "[cell][cell]"
// lines, a fault as "LINE:COLUMN:!problem", at which the reading stops.
std::string ReadAs(RosterText encoding, const std::string& text) {
    const FileDescriptor file = MemoryFile(text);
    RunSettings settings;
    settings.Text = encoding;
    RosterReader reader(file.Get(), {}, settings);
    std::string shown;
    for (RecordSource::Result result; (result = reader.Next()) != RecordSource::End;) {
        if (result != RecordSource::Record)
            return shown + std::to_string(reader.Line()) + ":" +
                   std::to_string(reader.ProblemColumn()) + ":!" + reader.Problem();
        for (const std::string_view cell : reader.Cells()) shown.append("[").append(cell) += ']';
        shown += '\n';
    }
    return shown;
}

TEST(RosterReader, HandsOnCellsAsUtf8UnderWindows1252) {
    const std::string roster =
        "Id,Name,Note\n1,M\xFC"
        "ller,\"\x80 5, \x93ok\x94\"\n";
    EXPECT_EQ(ReadAs(RosterText::Windows1252, roster),
              "[Id][Name][Note]\n[1][M\xC3\xBCller][\xE2\x82\xAC 5, \xE2\x80\x9Cok\xE2\x80\x9D]\n");
    EXPECT_EQ(ReadAs(RosterText::Utf8, roster),
              "[Id][Name][Note]\n[1][M\xFCller][\x80 5, \x93ok\x94]\n");
}

TEST(RosterReader, RefusesAByteWindows1252LeavesUndefinedNamingItsCell) {
    EXPECT_EQ(ReadAs(RosterText::Windows1252, "\n,\nId,Name\n1,M\x81ller\n"),
              "[][]\n[Id][Name]\n4:1:!Name: \"M\\x81ller\" holds the byte 0x81, which is no "
              "Windows-1252 character; save the roster as CSV UTF-8");
    EXPECT_EQ(ReadAs(RosterText::Windows1252, "Id,N\x9D\n"),
              "1:1:!the column name \"N\\x9d\" holds the byte 0x9D, which is no Windows-1252 "
              "character; save the roster as CSV UTF-8");
}

// A byte-order mark says UTF-8, whatever the setting; a fault of the CSV
// itself is still the CSV reader's.
TEST(RosterReader, ReadsUtf8AfterItsByteOrderMarkAndKeepsTheCsvFaults) {
    EXPECT_EQ(ReadAs(RosterText::Windows1252, "\xEF\xBB\xBFName\nM\xC3\xBCller\n"),
              "[Name]\n[M\xC3\xBCller]\n");
    EXPECT_EQ(ReadAs(RosterText::Windows1252, "Name\n\"M\xFC\n"),
              "[Name]\n2:-1:!a quoted cell has no closing double quote");
}
}  // namespace
