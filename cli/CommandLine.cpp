/*
 * Turns argument strings into options and operands by handing getopt_long a rebuilt argv and
 * option tables made from the caller's KnownOption list. Each code that comes back becomes a word
 * in command-line order, or a message from Fault that ends the reading. getopt keeps its place in
 * global variables, so calls must not overlap. The words point into `options`, which has to
 * outlive the result.
 */
#include "cli/CommandLine.h"

#include <getopt.h>

#include <string_view>

#include "cli/Messages.h"

namespace {
const KnownOption* FindOption(const std::vector<KnownOption>& options, int id) {
    for (const KnownOption& option : options)
        if (option.Id == id) return &option;
    return nullptr;
}

// Why the long option `word` ("--name" or "--name=value") is not one of
// `options`: no name starts so, or more than one does.
std::string UnknownLongOption(const std::vector<KnownOption>& options, std::string_view word) {
    // Without a "=", find gives npos and substr keeps the whole word.
    const std::string_view name = word.substr(0, word.find('='));
    std::string candidates;
    int count = 0;
    for (const KnownOption& option : options) {
        // rfind at position 0 tests for a prefix; substr(2) drops the dashes, so `word` must have
        // both.
        if (!option.Long || std::string_view(option.Long).rfind(name.substr(2), 0) != 0) continue;
        candidates += count++ == 0 ? "" : ", ";
        candidates += OptionName(option);
    }
    if (count > 1) return "option " + Quoted(name) + " is ambiguous (" + candidates + ")";
    return "unknown option " + Quoted(name);
}

std::string Fault(const std::vector<KnownOption>& options, int code, const char* word) {
    // optopt holds the Id of the option that lacks its value; it came from this table, so the
    // pointer is not null.
    if (code == ':') return OptionName(*FindOption(options, optopt)) + " needs a value";
    // getopt leaves optopt 0 for a long name that it cannot match to one option.
    if (optopt == 0) return UnknownLongOption(options, word);
    // A known option that gives '?' is a long one that was given a value.
    if (const KnownOption* option = FindOption(options, optopt))
        return OptionName(*option) + " takes no value";
    return "unknown option " + Quoted(std::string{'-', static_cast<char>(optopt)});
}
}  // namespace

std::string OptionName(const KnownOption& option) {
    if (option.Long) return std::string("--") + option.Long;
    return std::string{'-', option.Short};
}

CommandLine ReadCommandLine(const std::vector<std::string>& arguments, std::size_t first,
                            const std::vector<KnownOption>& options, bool stopAtOperand) {
    std::vector<std::string> words{"quorvel-cli"};
    words.insert(words.end(), arguments.begin() + static_cast<std::ptrdiff_t>(first),
                 arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    // getopt wants writable strings, and these pointers stay good only while `words` is left
    // unchanged.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const int argc = static_cast<int>(words.size());

    // '-' hands operands over in their place, '+' stops at the first; ':'
    // reports a missing value apart from an unknown option.
    std::string shortOptions = stopAtOperand ? "+:" : "-:";
    std::vector<option> longOptions;
    for (const KnownOption& known : options) {
        if (known.Short) {
            shortOptions += known.Short;
            if (known.TakesValue) shortOptions += ':';
        }
        if (known.Long)
            longOptions.push_back({known.Long, known.TakesValue ? required_argument : no_argument,
                                   nullptr, known.Id});
    }
    longOptions.push_back({nullptr, 0, nullptr, 0});

    CommandLine line;
    opterr = 0;
    // Zero makes getopt forget every earlier command line it read.
    optind = 0;
    for (;;) {
        const int code =
            getopt_long(argc, argv.data(), shortOptions.c_str(), longOptions.data(), nullptr);
        if (code == -1) break;
        if (code == 1) {
            line.Words.push_back({nullptr, optarg});
        } else if (code == ':' || code == '?') {
            // getopt has stepped past a faulty long option, so that word stands just before
            // optind.
            line.Error = Fault(options, code, argv[optind - 1]);
            return line;
        } else {
            line.Words.push_back({FindOption(options, code), optarg ? optarg : ""});
        }
    }
    // argv has the program name in front: with `first` 1 and optind 3, the operand is
    // arguments[3], as 1 + 3 - 1 gives.
    line.Rest = first + static_cast<std::size_t>(optind) - 1;
    if (stopAtOperand) return line;
    // What is left here followed "--", so a leading dash no longer makes an option.
    for (int i = optind; i < argc; ++i) line.Words.push_back({nullptr, argv[i]});
    line.Rest = arguments.size();
    return line;
}
