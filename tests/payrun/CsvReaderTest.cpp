// The roster's reader in the process: a line already read whole is split in
// one pass, any other record byte by byte, and both must read a text alike.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "fileio/FileDescriptor.h"
#include "payrun/CsvReader.h"
#include "tests/fixtures/MemoryFile.h"

namespace {

// The records of `text` as "LINE:[cell][cell]" joined by spaces, a fault as
// "LINE:!problem", at which the reading stops.
std::string Records(CsvReader& reader) {
    std::string shown;
    for (;;) {
        const CsvReader::Result result = reader.Next();
        if (result == CsvReader::End) return shown;
        if (!shown.empty()) shown += ' ';
        shown += std::to_string(reader.Line()) + ":";
        if (result != CsvReader::Record) return shown + "!" + reader.Problem();
        for (const std::string_view cell : reader.Cells()) shown.append("[").append(cell) += ']';
    }
}

// All of `text` there to be read at once, as from a file.
std::string ReadWhole(const std::string& text, char delimiter = ',') {
    const FileDescriptor file = MemoryFile(text);
    CsvReader reader(file.Get(), {}, delimiter);
    return Records(reader);
}

// `text` arriving one byte at a time through a pipe: no line is ever whole
// in the reader's input before it reads on.
std::string ReadByteByByte(const std::string& text, char delimiter = ',') {
    int ends[2];
    EXPECT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    const FileDescriptor readEnd(ends[0]);
    FileDescriptor writeEnd(ends[1]);
    std::size_t fed = 0;
    CsvReader reader(
        readEnd.Get(),
        [&] {
            if (fed < text.size()) {
                EXPECT_EQ(::write(writeEnd.Get(), &text[fed++], 1), 1);
            } else {
                writeEnd.Close();
            }
        },
        delimiter);
    return Records(reader);
}

struct ReadCase {
    const char* Name;
    std::string Text;
    std::string Records;
};

class CsvReaderTest : public testing::TestWithParam<ReadCase> {};

TEST_P(CsvReaderTest, ReadsAlikeWholeOrByteByByte) {
    EXPECT_EQ(ReadWhole(GetParam().Text), GetParam().Records);
    EXPECT_EQ(ReadByteByByte(GetParam().Text), GetParam().Records);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CsvReaderTest,
    testing::Values(
        ReadCase{"Plain", "Name,Rate\nBo,12.5\n", "1:[Name][Rate] 2:[Bo][12.5]"},
        ReadCase{"Crlf", "Name,Rate\r\nBo,12.5\r\n", "1:[Name][Rate] 2:[Bo][12.5]"},
        ReadCase{"LoneCarriageReturnStaysInItsCell", "a\rb,c\r\r\n", "1:[a\rb][c\r]"},
        ReadCase{"CarriageReturnAtTheEnd", "a,b\r", "1:[a][b\r]"},
        ReadCase{"EmptyCells", ",,\n,\n", "1:[][][] 2:[][]"},
        ReadCase{"NoFinalLineEnd", "a,b\n1,2", "1:[a][b] 2:[1][2]"},
        ReadCase{"EmptyLinesSkippedAndCounted", "\n\na\n\r\n\nb\n", "3:[a] 6:[b]"},
        ReadCase{"ByteOrderMark",
                 "\xEF\xBB\xBF"
                 "a,b\n",
                 "1:[a][b]"},
        ReadCase{"QuotedCommasQuotesAndLineBreaks", "\"x,y\",\"say \"\"hi\"\"\",\"l1\nl2\"\nz\n",
                 "1:[x,y][say \"hi\"][l1\nl2] 3:[z]"},
        ReadCase{"QuotedCellThenCrlf", "\"a\"\r\nb\n", "1:[a] 2:[b]"},
        ReadCase{"QuoteInsideAPlainCell", "a,b\"c\n",
                 "1:!a double quote inside a cell that does "
                 "not start with one"},
        ReadCase{"TextAfterTheClosingQuote", "ok\n\"a\"x\n",
                 "1:[ok] 2:!text after a closing double quote"},
        ReadCase{"UnclosedQuote", "ok\n\"a\nb\n",
                 "1:[ok] 2:!a quoted cell has no closing double quote"},
        ReadCase{"Utf16LittleEndian", std::string("\xFF\xFEN\0a\0,\0b\0\n\0", 12),
                 "1:!the roster is UTF-16 text; save the roster as CSV UTF-8"},
        ReadCase{"Utf16BigEndian", std::string("\xFE\xFF\0N\0\n", 6),
                 "1:!the roster is UTF-16 text; save the roster as CSV UTF-8"},
        ReadCase{"Utf32LittleEndian", std::string("\xFF\xFE\0\0N\0\0\0", 8),
                 "1:!the roster is UTF-32 text; save the roster as CSV UTF-8"},
        ReadCase{"Utf32BigEndian", std::string("\0\0\xFE\xFF\0\0\0N", 8),
                 "1:!the roster is UTF-32 text; save the roster as CSV UTF-8"},
        ReadCase{
            "NulInTheFirstRecord", std::string("\na\0b,c\nd\n", 8),
            "2:!the header holds NUL bytes, as UTF-16 text does; save the roster as CSV UTF-8"},
        ReadCase{
            "NulInAQuotedFirstRecord", std::string("\"\0a\0\"\0\n", 7),
            "1:!the header holds NUL bytes, as UTF-16 text does; save the roster as CSV UTF-8"},
        ReadCase{"NulAfterTheFirstRecordIsData", std::string("a\nb\0\n", 5),
                 std::string("1:[a] 2:[b\0]", 12)},
        ReadCase{"ShortTextIsNoByteOrderMark", "\xFF", "1:[\xFF]"}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.Name; });

struct DelimitedCase {
    const char* Name;
    char Delimiter;
    std::string Text;
    std::string Records;
};

class DelimitedReaderTest : public testing::TestWithParam<DelimitedCase> {};

TEST_P(DelimitedReaderTest, SplitsAtTheDelimiterAlone) {
    EXPECT_EQ(ReadWhole(GetParam().Text, GetParam().Delimiter), GetParam().Records);
    EXPECT_EQ(ReadByteByByte(GetParam().Text, GetParam().Delimiter), GetParam().Records);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DelimitedReaderTest,
    testing::Values(DelimitedCase{"SemicolonKeepsCommasInCells", ';', "Name;Rate\nSmith, J.;18,5\n",
                                  "1:[Name][Rate] 2:[Smith, J.][18,5]"},
                    DelimitedCase{"QuotedSemicolon", ';', "\"a;b\";\"say \"\"hi\"\"\"\r\nc;\n",
                                  "1:[a;b][say \"hi\"] 2:[c][]"},
                    DelimitedCase{"TabWithBlanksInCells", '\t', "a b\t c\t\n\"x\ty\"\tz\n",
                                  "1:[a b][ c][] 2:[x\ty][z]"},
                    DelimitedCase{"TextAfterTheClosingQuote", ';', "\"a\",b\n",
                                  "1:!text after a closing double quote"}),
    [](const testing::TestParamInfo<DelimitedCase>& info) { return info.param.Name; });

}  // namespace
