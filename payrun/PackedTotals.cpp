#include "payrun/PackedTotals.h"

#include <cstdint>

namespace {
constexpr std::uint64_t MillionthsPerCent = 10000;

unsigned char* PutVarint(std::uint64_t value, unsigned char* out) {
    while (value >= 0x80) {
        *out++ = static_cast<unsigned char>(value | 0x80);
        value >>= 7;
    }
    *out++ = static_cast<unsigned char>(value);
    return out;
}

std::uint64_t GetVarint(const unsigned char*& in) {
    std::uint64_t value = 0;
    for (int shift = 0;; shift += 7) {
        const unsigned char byte = *in++;
        value |= std::uint64_t{byte & 0x7Fu} << shift;
        if (byte < 0x80) return value;
    }
}

// Small magnitudes of either sign as small numbers, in two's complement
// taken modulo 2^64, so that no sum can overflow on the way.
std::uint64_t ZigZag(std::uint64_t value) { return (value << 1) ^ (0 - (value >> 63)); }
std::uint64_t UnZigZag(std::uint64_t value) { return (value >> 1) ^ (0 - (value & 1)); }

std::uint64_t Bits(std::int64_t value) { return static_cast<std::uint64_t>(value); }
std::int64_t Signed(std::uint64_t bits) { return static_cast<std::int64_t>(bits); }
}  // namespace

std::size_t PackTotals(const RegisterTotals& totals, unsigned char* out) {
    std::uint64_t held = 0;
    for (std::size_t i = 0; i < RegisterSlots.size(); ++i)
        if (totals.PrintedCents[i] != 0 || totals.ExactMillionths[i] != 0)
            held |= std::uint64_t{1} << i;
    unsigned char* at = PutVarint(held, out);
    at = PutVarint(static_cast<std::uint64_t>(totals.Employees), at);
    for (std::size_t i = 0; i < RegisterSlots.size(); ++i) {
        if ((held & (std::uint64_t{1} << i)) == 0) continue;
        const std::uint64_t cents = Bits(totals.PrintedCents[i]);
        at = PutVarint(ZigZag(cents), at);
        at = PutVarint(ZigZag(Bits(totals.ExactMillionths[i]) - cents * MillionthsPerCent), at);
    }
    return static_cast<std::size_t>(at - out);
}

void UnpackTotals(const unsigned char* in, RegisterTotals& totals) {
    const std::uint64_t held = GetVarint(in);
    totals.Employees = static_cast<long>(GetVarint(in));
    for (std::size_t i = 0; i < RegisterSlots.size(); ++i) {
        if ((held & (std::uint64_t{1} << i)) == 0) {
            totals.PrintedCents[i] = 0;
            totals.ExactMillionths[i] = 0;
            continue;
        }
        const std::uint64_t cents = UnZigZag(GetVarint(in));
        totals.PrintedCents[i] = Signed(cents);
        totals.ExactMillionths[i] = Signed(cents * MillionthsPerCent + UnZigZag(GetVarint(in)));
    }
}
