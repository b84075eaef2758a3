#include "fileio/FreshName.h"

#include <sys/random.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>

#include "fileio/SystemError.h"

namespace {

// The longest name a directory entry may have.
constexpr std::size_t NameMax = 255;

constexpr char TemporarySuffix[] = ".quorvel-new";

// The random part of a fresh file's name in a shared folder: 72 bits, as
// letters and digits.
constexpr std::size_t RandomBytes = 9;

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

// A part of a name no other user can foresee: "." and letters and digits.
std::error_code RandomTag(std::string& tag) {
    unsigned char bytes[RandomBytes];
    std::size_t got = 0;
    while (got < sizeof bytes) {
        const ssize_t count = ::getrandom(bytes + got, sizeof bytes - got, 0);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return LastSystemError();
        got += static_cast<std::size_t>(count);
    }
    static constexpr char Digits[] =
        "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-_";
    tag = ".";
    for (std::size_t at = 0; at < sizeof bytes; at += 3) {
        const unsigned bits = (bytes[at] << 16) | (bytes[at + 1] << 8) | bytes[at + 2];
        for (int shift = 18; shift >= 0; shift -= 6) tag += Digits[(bits >> shift) & 63];
    }
    return {};
}
