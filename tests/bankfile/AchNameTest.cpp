#include <gtest/gtest.h>

#include "bankfile/AchName.h"

namespace {

struct NameCase {
    const char* Name;
    const char* Text;
    const char* Ach;  // null when refused
};

const NameCase Names[] = {
    {"plain ASCII upper-cased", "Ada Lovelace", "ADA LOVELACE"},
    {"acute accents",
     "Ren\xC3\xA9"
     " Dupr\xC3\xA9",
     "RENE DUPRE"},
    {"sharp s as two letters",
     "Stra\xC3\x9F"
     "e",
     "STRASSE"},
    {"o with a stroke", "S\xC3\xB8ren", "SOREN"},
    {"ligatures", "\xC3\x86thel \xC5\x93uvre", "AETHEL OEUVRE"},
    {"Latin Extended-A", "\xC5\x81\xC3\xB3\x64\xC5\xBA", "LODZ"},
    {"thorn", "\xC3\x9E\x6F\x72", "THOR"},
    {"a typographic apostrophe",
     "O\xE2\x80\x99"
     "Brien",
     "O'BRIEN"},
    {"punctuation and digits kept", "Smith-Jones, J. 3rd", "SMITH-JONES, J. 3RD"},
    {"other scripts dropped", "Li \xE6\x9D\x8E", "LI"},
    {"control characters dropped", "Ann\tBee", "ANNBEE"},
    {"cut to 22 characters", "Maximilian Alexander Montgomery", "MAXIMILIAN ALEXANDER M"},
    {"blanks trimmed after the cut", "Abcdefghijklmnopqrstu vwxyz", "ABCDEFGHIJKLMNOPQRSTU"},
    {"no ASCII letter left", "\xE6\x9D\x8E\xE5\xB0\x8F\xE9\xBE\x99", nullptr},
    {"digits alone", "12345", nullptr},
    {"empty", "", nullptr},
    {"bytes that are not UTF-8 dropped", "Jos\xE9", "JOS"},
};

TEST(AchNameTest, NamesAsUpperCaseAsciiCutToTheirField) {
    for (const NameCase& name : Names) {
        const std::optional<std::string> ach = AchText(name.Text, 22);
        if (name.Ach) {
            ASSERT_TRUE(ach) << name.Name;
            EXPECT_EQ(*ach, name.Ach) << name.Name;
        } else {
            EXPECT_FALSE(ach) << name.Name << ": " << *ach;
        }
    }
}

}  // namespace
