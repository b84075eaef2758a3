// Any bytes as a roster, checked as batch --check checks it and paid as
// batch pays it, with the same settings: where the run stops at a row or
// the header the check can judge, the check lists a problem at that line
// (under --strict, a warning counts as one), and no finding holds a
// control byte, which would reach the terminal. The first byte chooses
// --strict (bit 0) and --key Id (bit 1); the rest is the roster, read with
// ';' or a tab when its first line holds one and no comma.

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fileio/FileDescriptor.h"
#include "fileio/OutputBuffer.h"
#include "payrun/CsvReader.h"
#include "payrun/Finding.h"
#include "payrun/RosterCheck.h"
#include "payrun/RosterRun.h"
#include "payrun/RunRules.h"

namespace {
// Far beyond what libFuzzer is given.
constexpr std::size_t MaxRosterBytes = 1 << 18;

void Require(bool condition) {
    if (!condition) std::abort();
}

FileDescriptor FileHolding(std::string_view bytes) {
    FileDescriptor file(::memfd_create("roster-check", MFD_CLOEXEC));
    Require(file.Get() >= 0);
    Require(::write(file.Get(), bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()));
    Require(::lseek(file.Get(), 0, SEEK_SET) == 0);
    return file;
}

char DelimiterOf(std::string_view roster) {
    const std::string_view first = roster.substr(0, roster.find('\n'));
    for (const char delimiter : {',', ';', '\t'})
        if (first.find(delimiter) != std::string_view::npos) return delimiter;
    return ',';
}

bool HoldsControlByte(const std::string& text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

// Every finding of the check, or none when its key names no column.
std::optional<std::vector<Finding>> Checked(std::string_view roster, const RunSettings& settings,
                                            const std::optional<std::string>& key) {
    const FileDescriptor file = FileHolding(roster);
    RosterCheck check(file.Get(), settings, key);
    std::vector<Finding> all;
    std::vector<Finding> findings;
    RosterCheck::Step step;
    while ((step = check.Next(findings)) == RosterCheck::More)
        all.insert(all.end(), findings.begin(), findings.end());
    if (step == RosterCheck::UnknownKey) return std::nullopt;
    Require(step == RosterCheck::Done);
    return all;
}

// The line the run stopped at for a fault the check can judge, 0 when it
// paid every row or stopped for another reason.
long RunStop(std::string_view roster, const RunSettings& settings,
             const std::optional<std::string>& key, bool strict) {
    const FileDescriptor rosterFile = FileHolding(roster);
    const FileDescriptor results(::memfd_create("results", MFD_CLOEXEC));
    CsvReader records(rosterFile.Get(), {}, settings.Delimiter);
    RosterRun run(records, settings, false);
    RosterOutcome outcome = run.ReadHeader();
    if (outcome.Kind == RosterOutcome::Bad) return outcome.Line;
    if (outcome.Kind != RosterOutcome::Paid) return 0;
    const std::function<void(const Finding&)> told;
    RunRules rules(key, strict, told);
    if (!rules.Bind(run.HeaderCells())) return 0;
    OutputBuffer out(results.Get());
    outcome = run.PayRows(out, nullptr, TDate{1, 1, 2000}, &rules, {}, {});
    if (outcome.Kind == RosterOutcome::Bad) return outcome.Checkable ? outcome.Line : 0;
    Require(outcome.Kind == RosterOutcome::Paid);
    const std::optional<Finding> last = rules.Finish();
    return last ? last->Line : 0;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > MaxRosterBytes) return 0;
    const bool strict = (data[0] & 1) != 0;
    const std::optional<std::string> key =
        (data[0] & 2) != 0 ? std::optional<std::string>("Id") : std::nullopt;
    const std::string_view roster(reinterpret_cast<const char*>(data + 1), size - 1);
    RunSettings settings;
    settings.Delimiter = DelimiterOf(roster);

    const std::optional<std::vector<Finding>> findings = Checked(roster, settings, key);
    const long stop = RunStop(roster, settings, key, strict);
    if (!findings) return 0;
    for (const Finding& finding : *findings) Require(!HoldsControlByte(finding.What));
    if (stop == 0) return 0;
    Require(std::any_of(findings->begin(), findings->end(), [&](const Finding& finding) {
        return finding.Line == stop && !finding.Note && (strict || !finding.Warning);
    }));
    return 0;
}
