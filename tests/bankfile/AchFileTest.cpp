#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bankfile/AchFile.h"

namespace {

AchConfig Config() {
    AchConfig config;
    config.ImmediateDestination = " 091000019";
    config.ImmediateDestinationName = "FIRST BANK";
    config.ImmediateOrigin = "1234567890";
    config.ImmediateOriginName = "EXAMPLE WIDGETS INC";
    config.CompanyName = "EXAMPLE WIDGETS";
    config.CompanyId = "1234567890";
    config.Odfi = "09100001";
    return config;
}

const AchHeader KHeader{{{2026, 12, 14}, 9, 5}, 'B', {2026, 12, 18}, false};

std::vector<std::string> Records(const std::string& text, const char* end = "\n") {
    std::vector<std::string> records;
    const std::string ending = end;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t next = text.find(ending, at);
        if (next == std::string::npos) {
            ADD_FAILURE() << "the last record has no line end";
            break;
        }
        records.push_back(text.substr(at, next - at));
        at = next + ending.size();
    }
    return records;
}

// Employee i's routing number: a bank of its own every 7 employees, each
// with a valid check digit, some with leading zeros.
std::string Routing(int i) {
    constexpr const char* Banks[] = {"091000019", "021000021", "011000015", "026009593",
                                     "121000358", "071000013", "111000025"};
    return Banks[i % 7];
}

std::string Padded(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

std::int64_t Cents(int i) { return 50000 + static_cast<std::int64_t>(i) * 1237 % 300001; }

// A thousand employees: 1004 records padded to 1010, every field where it
// belongs.
TEST(AchFileTest, AThousandEntriesFieldByField) {
    const AchConfig config = Config();
    AchFile file(config, KHeader);
    std::uint64_t hash = 0;
    std::int64_t credit = 0;
    for (int i = 0; i < 1000; ++i) {
        const std::string id = "E" + std::to_string(i);
        ASSERT_TRUE(file.Add({Routing(i), "12" + std::to_string(1000 + i),
                              i % 3 == 0 ? AccountType::Savings : AccountType::Checking, Cents(i),
                              id, "EMPLOYEE " + std::to_string(i)}));
        hash += std::stoull(Routing(i).substr(0, 8));
        credit += Cents(i);
    }
    const std::vector<std::string> records = Records(file.Text());
    ASSERT_EQ(records.size(), 1010U);
    for (const std::string& record : records) ASSERT_EQ(record.size(), 94U) << record;

    const std::string& header = records[0];
    EXPECT_EQ(header.substr(0, 3), "101");
    EXPECT_EQ(header.substr(3, 10), " 091000019");
    EXPECT_EQ(header.substr(13, 10), "1234567890");
    EXPECT_EQ(header.substr(23, 6), "261214");
    EXPECT_EQ(header.substr(29, 4), "0905");
    EXPECT_EQ(header.substr(33, 1), "B");
    EXPECT_EQ(header.substr(34, 6), "094101");
    EXPECT_EQ(header.substr(40, 23), "FIRST BANK             ");
    EXPECT_EQ(header.substr(63, 23), "EXAMPLE WIDGETS INC    ");
    EXPECT_EQ(header.substr(86, 8), "        ");

    const std::string& batch = records[1];
    EXPECT_EQ(batch.substr(0, 4), "5220");
    EXPECT_EQ(batch.substr(4, 16), "EXAMPLE WIDGETS ");
    EXPECT_EQ(batch.substr(20, 20), std::string(20, ' '));
    EXPECT_EQ(batch.substr(40, 10), "1234567890");
    EXPECT_EQ(batch.substr(50, 3), "PPD");
    EXPECT_EQ(batch.substr(53, 10), "PAYROLL   ");
    EXPECT_EQ(batch.substr(63, 6), "      ");
    EXPECT_EQ(batch.substr(69, 6), "261218");
    EXPECT_EQ(batch.substr(75, 3), "   ");
    EXPECT_EQ(batch.substr(78, 1), "1");
    EXPECT_EQ(batch.substr(79, 8), "09100001");
    EXPECT_EQ(batch.substr(87, 7), "0000001");

    for (int i = 0; i < 1000; ++i) {
        const std::string& entry = records[2 + static_cast<std::size_t>(i)];
        const std::string sequence = std::to_string(i + 1);
        SCOPED_TRACE(entry);
        EXPECT_EQ(entry.substr(0, 1), "6");
        EXPECT_EQ(entry.substr(1, 2), i % 3 == 0 ? "32" : "22");
        EXPECT_EQ(entry.substr(3, 9), Routing(i));
        EXPECT_EQ(entry.substr(12, 17), Padded("12" + std::to_string(1000 + i), 17));
        EXPECT_EQ(std::stoll(entry.substr(29, 10)), Cents(i));
        EXPECT_EQ(entry.substr(39, 15), Padded("E" + std::to_string(i), 15));
        EXPECT_EQ(entry.substr(54, 22), Padded("EMPLOYEE " + std::to_string(i), 22));
        EXPECT_EQ(entry.substr(76, 3), "  0");
        EXPECT_EQ(entry.substr(79, 15),
                  "09100001" + std::string(7 - sequence.size(), '0') + sequence);
    }

    const std::string& control = records[1002];
    EXPECT_EQ(control.substr(0, 4), "8220");
    EXPECT_EQ(control.substr(4, 6), "001000");
    EXPECT_EQ(std::stoull(control.substr(10, 10)), hash % 10000000000);
    EXPECT_EQ(control.substr(20, 12), "000000000000");
    EXPECT_EQ(std::stoll(control.substr(32, 12)), credit);
    EXPECT_EQ(control.substr(44, 10), "1234567890");
    EXPECT_EQ(control.substr(54, 25), std::string(25, ' '));
    EXPECT_EQ(control.substr(79, 15), "091000010000001");

    const std::string& end = records[1003];
    EXPECT_EQ(end.substr(0, 7), "9000001");
    EXPECT_EQ(end.substr(7, 6), "000101");
    EXPECT_EQ(end.substr(13, 8), "00001000");
    EXPECT_EQ(end.substr(21, 10), control.substr(10, 10));
    EXPECT_EQ(end.substr(31, 12), "000000000000");
    EXPECT_EQ(end.substr(43, 12), control.substr(32, 12));
    EXPECT_EQ(end.substr(55, 39), std::string(39, ' '));
    for (std::size_t i = 1004; i < 1010; ++i) EXPECT_EQ(records[i], std::string(94, '9'));
    EXPECT_EQ(file.TotalCredit(), credit);
}

TEST(AchFileTest, EntryHashKeepsItsLastTenDigits) {
    const AchConfig config = Config();
    AchFile file(config, KHeader);
    // 99999999 a time: past ten digits after 101 entries.
    for (int i = 0; i < 150; ++i)
        ASSERT_TRUE(file.Add({"999999994", "1", AccountType::Checking, 1, "E", "A"}));
    const std::vector<std::string> records = Records(file.Text());
    EXPECT_EQ(records[152].substr(10, 10), "4999999850");
}

TEST(AchFileTest, PrenotesAreZeroDollarTestEntries) {
    const AchConfig config = Config();
    AchHeader header = KHeader;
    header.Prenote = true;
    AchFile file(config, header);
    ASSERT_TRUE(file.Add({"091000019", "123", AccountType::Checking, 51277, "E1", "ANN"}));
    ASSERT_TRUE(file.Add({"091000019", "456", AccountType::Savings, 12, "E2", "BEA"}));
    const std::vector<std::string> records = Records(file.Text());
    ASSERT_EQ(records.size(), 10U);
    EXPECT_EQ(records[2].substr(1, 2), "23");
    EXPECT_EQ(records[3].substr(1, 2), "33");
    EXPECT_EQ(records[2].substr(29, 10), "0000000000");
    EXPECT_EQ(records[4].substr(32, 12), "000000000000");
    EXPECT_EQ(records[5].substr(7, 6), "000001");
    EXPECT_EQ(file.TotalCredit(), 0);
}

TEST(AchFileTest, CrLfEndsEveryRecordAndAFullBlockHasNoPadding) {
    AchConfig config = Config();
    config.CrLf = true;
    AchFile file(config, KHeader);
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(file.Add({"091000019", "1", AccountType::Checking, 1, "E", "A"}));
    const std::string text = file.Text();
    EXPECT_EQ(text.size(), 10U * 96);
    const std::vector<std::string> records = Records(text, "\r\n");
    ASSERT_EQ(records.size(), 10U);
    EXPECT_EQ(records[9].substr(0, 13), "9000001000001");
}

TEST(AchFileTest, TheLargestAmountFitsAndTheTotalIsBounded) {
    const AchConfig config = Config();
    AchFile file(config, KHeader);
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(file.Add({"091000019", "1", AccountType::Checking, MostAchCents, "E", "A"}));
    EXPECT_EQ(Records(file.Text())[2].substr(29, 10), "9999999999");
    EXPECT_TRUE(file.Add({"091000019", "1", AccountType::Checking, 99, "E", "A"}));
    EXPECT_FALSE(file.Add({"091000019", "1", AccountType::Checking, 1, "E", "A"}));
    EXPECT_EQ(file.Entries(), 101U);
    EXPECT_EQ(file.TotalCredit(), 999999999999);
}

TEST(AchFileTest, FileIdModifiers) {
    for (const char c : {'A', 'Z', '0', '9'}) EXPECT_TRUE(IsFileIdModifier(c)) << c;
    for (const char c : {'a', ' ', '-', '\0'}) EXPECT_FALSE(IsFileIdModifier(c)) << c;
}

}  // namespace
