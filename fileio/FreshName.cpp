#include "fileio/FreshName.h"

#include <sys/random.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fileio/SystemError.h"
#include "text/CharacterClasses.h"

namespace {

// The longest name a directory entry may have.
constexpr std::size_t NameMax = 255;

constexpr char TemporarySuffix[] = ".quorvel-new";

// The random part of a fresh file's name in a shared folder: 72 bits, as
// letters and digits.
constexpr std::size_t RandomBytes = 9;
constexpr std::size_t RandomLength = RandomBytes / 3 * 4;

constexpr char Digits[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-_";

bool IsRandomCharacter(char c) { return c != '\0' && std::strchr(Digits, c) != nullptr; }

// Three numbers joined by '-'.
bool IsMaker(std::string_view maker) {
    int numbers = 0;
    std::size_t digits = 0;
    for (const char c : maker) {
        if (c == '-') {
            if (digits == 0) return false;
            ++numbers;
            digits = 0;
        } else if (IsDigit(c)) {
            ++digits;
        } else {
            return false;
        }
    }
    return numbers == 2 && digits > 0;
}

}  // namespace

std::string TemporaryName(const std::string& name, const std::string& tag) {
    std::string temporary = "." + name + tag + TemporarySuffix;
    if (temporary.size() <= NameMax) return temporary;
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
    std::string digest;
    for (int digit = 0; digit < 16; ++digit, hash >>= 4) digest += "0123456789abcdef"[hash & 15];
    const std::size_t kept =
        NameMax - 1 - 1 - digest.size() - tag.size() - (sizeof TemporarySuffix - 1);
    return "." + name.substr(0, kept) + "-" + digest + tag + TemporarySuffix;
}

std::error_code RandomTag(const std::string& maker, std::string& tag) {
    unsigned char bytes[RandomBytes];
    std::size_t got = 0;
    while (got < sizeof bytes) {
        const ssize_t count = ::getrandom(bytes + got, sizeof bytes - got, 0);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return LastSystemError();
        got += static_cast<std::size_t>(count);
    }
    tag = ".";
    for (std::size_t at = 0; at < sizeof bytes; at += 3) {
        const unsigned bits = (bytes[at] << 16) | (bytes[at + 1] << 8) | bytes[at + 2];
        for (int shift = 18; shift >= 0; shift -= 6) tag += Digits[(bits >> shift) & 63];
    }
    if (!maker.empty()) tag.append(".").append(maker);
    return {};
}

std::string_view MakerOf(std::string_view fresh) {
    constexpr std::string_view Suffix = TemporarySuffix;
    if (fresh.size() < Suffix.size() || fresh.substr(fresh.size() - Suffix.size()) != Suffix)
        return {};
    const std::string_view tagged = fresh.substr(0, fresh.size() - Suffix.size());
    const std::size_t dot = tagged.rfind('.');
    if (dot == std::string_view::npos || dot < RandomLength + 2) return {};
    const std::string_view maker = tagged.substr(dot + 1);
    const std::string_view random = tagged.substr(dot - RandomLength, RandomLength);
    if (fresh[0] != '.' || tagged[dot - RandomLength - 1] != '.' || !IsMaker(maker) ||
        !std::all_of(random.begin(), random.end(), IsRandomCharacter))
        return {};
    return maker;
}
