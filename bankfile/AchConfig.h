#pragma once
// The originator's settings of a bank file, as a small text file of
// `key = value` lines, blank lines and `#` comments:
//
//   immediate_destination = 091000019
//   immediate_destination_name = FIRST BANK
//   immediate_origin = 1234567890
//   immediate_origin_name = EXAMPLE WIDGETS INC
//   company_name = EXAMPLE WIDGETS
//   company_id = 1234567890
//   odfi = 09100001
//   entry_description = PAYROLL
//   line_ends = crlf
//
// Every key but the last two is needed; a key unknown, given twice,
// missing or with a value the file cannot hold is refused, naming the key
// and its line, as a typo here sends money astray.
//
//   config text ─▶ ReadAchConfig ─▶ AchConfig ─▶ AchFile

#include <string>
#include <string_view>
#include <variant>

struct AchConfig {
    std::string ImmediateDestination;  // 10 characters: a blank and a routing number
    std::string ImmediateDestinationName;
    std::string ImmediateOrigin;  // 10 characters
    std::string ImmediateOriginName;
    std::string CompanyName;
    std::string CompanyId;  // 10 characters
    std::string Odfi;       // the originating bank's 8 digits
    std::string EntryDescription = "PAYROLL";
    bool CrLf = false;  // records end in CRLF instead of LF
};

// Why a config cannot be read: `Key` at `Line` (0 for a key missing), and
// `What` in the words after "KEY " ("company_id is missing").
struct AchConfigFault {
    long Line = 0;
    std::string Key;
    std::string What;
};

std::variant<AchConfig, AchConfigFault> ReadAchConfig(std::string_view text);
