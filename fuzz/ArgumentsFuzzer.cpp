// The command-line parser on any arguments: it either says what is wrong or
// gives a request that the commands can carry out as they assume: a FILE
// where the command needs one, slots in range and numbers for values, a
// comment that fits the report, only paths that were given, at most one
// reader of standard input and one writer of standard output, and a check
// that writes nothing.
//
// Input: the arguments, each ended by a zero byte.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "cli/Arguments.h"
#include "engine/ValueTable.h"
#include "payrun/CommentTemplate.h"
#include "report/CommentBuffer.h"
#include "text/Utf8.h"

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "arguments: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    std::vector<std::string> arguments;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (size_t start = 0; start < bytes.size();) {
        const size_t end = std::min(bytes.find('\0', start), bytes.size());
        arguments.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }

    const ParsedArguments parsed = ParseArguments(arguments);
    const Invocation& request = parsed.Request;
    if (parsed.Error || request.Help || request.Version) return 0;
    // A path is an argument, or the end of one ("-oPATH", "--pdf=PATH").
    const auto given = [&arguments](const std::optional<std::string>& path) {
        return !path || std::any_of(arguments.begin(), arguments.end(), [&](const std::string& a) {
            return a.size() >= path->size() &&
                   a.compare(a.size() - path->size(), path->size(), *path) == 0;
        });
    };
    if (!given(request.File) || !given(request.OtherFile) || !given(request.Output) ||
        !given(request.Pdf))
        Fail("a path that was not given");
    for (const Assignment& assignment : request.Assignments) {
        if (assignment.Slot < 0 || assignment.Slot >= ValueCount) Fail("slot out of range");
        if (std::isnan(assignment.Value)) Fail("a value that is not a number");
    }
    if (request.File == "-" && request.OtherFile == "-") Fail("standard input read twice");
    if (request.Subcommand == Command::Batch && request.Pdf == "-" &&
        (!request.Output || request.Output == "-"))
        Fail("standard output written twice");
    if (request.Check && (request.Output || request.Pdf)) Fail("a check that writes");
    if (!given(request.Key)) Fail("a key that was not given");
    if (!given(request.Register) || !given(request.GroupBy)) Fail("a register not given");
    if (request.GroupBy && !request.Register) Fail("groups without a register");
    if (request.Register &&
        (request.Check || (request.Register == "-" &&
                           (!request.Output || request.Output == "-" || request.Pdf == "-"))))
        Fail("a register written with a check or twice to standard output");
    switch (request.Subcommand) {
        case Command::None:
            Fail("no command and no error");
        case Command::Show:
        case Command::Report:
        case Command::Batch:
            if (!request.File) Fail("no FILE");
            break;
        case Command::Diff:
            if (!request.File || !request.OtherFile) Fail("diff without two files");
            break;
        case Command::Calc:
            break;
        case Command::Book:
            Fail("the book's commands without one of them");
        case Command::BookImport:
            if (!request.OtherFile || !request.Key) Fail("an import without a roster or a key");
            [[fallthrough]];
        case Command::BookNew:
        case Command::BookEmployees:
        case Command::BookWeeks:
        case Command::BookVerify:
        case Command::BookSettings:
        case Command::BookWeekNew:
            if (!request.File) Fail("no BOOK");
            break;
        case Command::BookWeekRoster:
        case Command::BookWeekPay:
        case Command::BookWeekClose:
        case Command::BookWeekVariance:
            if (!request.File || request.WeekId.has_value() == request.PayDate.has_value())
                Fail("a week's command without BOOK or one week named");
            break;
    }
    // A batch comment is a template, whose rows fill it and check it.
    std::string comment = request.Comment;
    if (request.Subcommand == Command::Batch) {
        CommentTemplate rule;
        if (rule.Read(request.Comment)) Fail("comment template that cannot be read");
        if (rule.HasPlaceholders()) return 0;
        comment = rule.Literal();
    }
    const int characters = CountUtf8Characters(comment);
    if (characters < 0 || characters > CommentMaxCharacters) Fail("comment that does not fit");
    return 0;
}
