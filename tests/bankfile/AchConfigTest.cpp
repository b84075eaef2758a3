#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "bankfile/AchConfig.h"

namespace {

const std::string KConfig =
    "# First Bank's settings\n"
    "immediate_destination = 091000019\n"
    "immediate_destination_name = First Bank\n"
    "\n"
    "immediate_origin = 1234567890\n"
    "immediate_origin_name = Example Widgets Inc\n"
    "company_name = Example Widgets\n"
    "company_id = 1234567890\n"
    "odfi = 09100001\n";

TEST(AchConfigTest, KeysRequiredAndOptional) {
    const auto read = ReadAchConfig(KConfig);
    ASSERT_TRUE(std::holds_alternative<AchConfig>(read));
    const AchConfig& config = std::get<AchConfig>(read);
    EXPECT_EQ(config.ImmediateDestination, " 091000019");
    EXPECT_EQ(config.ImmediateDestinationName, "FIRST BANK");
    EXPECT_EQ(config.ImmediateOrigin, "1234567890");
    EXPECT_EQ(config.ImmediateOriginName, "EXAMPLE WIDGETS INC");
    EXPECT_EQ(config.CompanyName, "EXAMPLE WIDGETS");
    EXPECT_EQ(config.CompanyId, "1234567890");
    EXPECT_EQ(config.Odfi, "09100001");
    EXPECT_EQ(config.EntryDescription, "PAYROLL");
    EXPECT_FALSE(config.CrLf);

    std::string routed = KConfig;
    routed.replace(routed.find("1234567890\n"), 11, "021000021\n");
    const auto crlf = ReadAchConfig(routed + "entry_description=Wages\r\nline_ends = crlf\r\n");
    ASSERT_TRUE(std::holds_alternative<AchConfig>(crlf));
    EXPECT_EQ(std::get<AchConfig>(crlf).ImmediateOrigin, " 021000021");
    EXPECT_EQ(std::get<AchConfig>(crlf).EntryDescription, "WAGES");
    EXPECT_TRUE(std::get<AchConfig>(crlf).CrLf);
}

struct FaultCase {
    const char* Name;
    std::string Text;
    long Line;
    const char* Key;
    const char* What;
};

// KConfig's lines with `line` (1-based) replaced by `text`.
std::string Replaced(int line, const std::string& text) {
    std::string config = KConfig;
    std::size_t start = 0;
    for (int i = 1; i < line; ++i) start = config.find('\n', start) + 1;
    const std::size_t end = config.find('\n', start);
    return config.replace(start, end - start, text);
}

TEST(AchConfigTest, FaultsNameTheKeyAndLine) {
    const FaultCase faults[] = {
        {"a key misspelt", Replaced(7, "compnay_name = Example"), 7, "compnay_name",
         "is no key of the bank file"},
        {"a key given twice", KConfig + "odfi = 09100001\n", 10, "odfi", "is given twice"},
        {"a key missing", Replaced(9, "# odfi to come"), 0, "odfi", "is missing"},
        {"a line without =", Replaced(8, "company_id 1234567890"), 8, "company_id 1234567890",
         "is no \"key = value\" line"},
        {"an empty value", Replaced(8, "company_id ="), 8, "company_id", "has no value"},
        {"a company name of 18", Replaced(7, "company_name = Example Widgets Co"), 7,
         "company_name", "has 18 characters; the file holds 16"},
        {"a company id of 9", Replaced(8, "company_id = 123456789"), 8, "company_id",
         "is 10 digits or upper-case letters (often 1 and the employer's EIN)"},
        {"an ODFI of 9 digits", Replaced(9, "odfi = 091000019"), 9, "odfi",
         "is the first 8 digits of the originating bank's routing number"},
        {"a destination's check digit", Replaced(2, "immediate_destination = 091000018"), 2,
         "immediate_destination", "the routing number's check digit is wrong: a digit is mistyped"},
        {"an origin of 8 digits", Replaced(5, "immediate_origin = 12345678"), 5, "immediate_origin",
         "is 9 digits (a routing number) or 10 digits"},
        {"a bank name of 24", Replaced(3, "immediate_destination_name = First National Bank Ohio"),
         3, "immediate_destination_name", "has 24 characters; the file holds 23"},
        {"a name of no ASCII letter", Replaced(3, "immediate_destination_name = 1234"), 3,
         "immediate_destination_name", "holds no ASCII letter"},
        {"line ends unknown", KConfig + "line_ends = cr\n", 10, "line_ends", "is lf or crlf"},
    };
    for (const FaultCase& fault : faults) {
        const auto read = ReadAchConfig(fault.Text);
        ASSERT_TRUE(std::holds_alternative<AchConfigFault>(read)) << fault.Name;
        const AchConfigFault& found = std::get<AchConfigFault>(read);
        EXPECT_EQ(found.Line, fault.Line) << fault.Name;
        EXPECT_EQ(found.Key, fault.Key) << fault.Name;
        EXPECT_EQ(found.What, fault.What) << fault.Name;
    }
}

}  // namespace
