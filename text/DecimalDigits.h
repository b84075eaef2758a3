#pragma once
// Decimal digits of integers written word by word, without a loop or a
// branch on the number's length, for the writers of numbers in bulk: the
// results' six-decimal values and the report's amounts. The digit words hold
// the first digit in their lowest byte: little-endian machines only.

#include <cstdint>
#include <cstring>

// The four decimal digits of `number`, below 10^4, leading zeros included,
// as the bytes of a little-endian word: the first digit in the lowest byte.
// The halves of the word split the number into pairs, then the quarters
// split the pairs into digits, all at once. Multiplying by 10486 / 2^20
// divides a number below 10^4 by 100 exactly, and by 103 / 2^10 one below
// 100 by 10.
inline std::uint32_t FourDigits(std::uint32_t number) {
    const std::uint32_t hundreds = number * 10486 >> 20;
    const std::uint32_t pairs = hundreds | (number - hundreds * 100) << 16;
    const std::uint32_t tens = pairs * 103 >> 10 & 0x000F000F;
    return (tens | (pairs - tens * 10) << 8) | 0x30303030;
}

// The two decimal digits of `number`, below 100, the same way.
inline std::uint16_t TwoDigits(std::uint32_t number) {
    const std::uint32_t tens = number * 103 >> 10;
    return static_cast<std::uint16_t>((tens | (number - tens * 10) << 8) | 0x3030);
}

// The eight decimal digits of `number`, below 10^8, the same way.
inline std::uint64_t EightDigits(std::uint32_t number) {
    return FourDigits(number / 10000) | std::uint64_t{FourDigits(number % 10000)} << 32;
}

// Stores the eight bytes of `word` at `out` and steps over the first
// `length`.
inline char* WriteWord(char* out, std::uint64_t word, int length) {
    std::memcpy(out, &word, sizeof word);
    return out + length;
}

inline constexpr std::uint64_t PowersOfTen[20] = {1,
                                                  10,
                                                  100,
                                                  1000,
                                                  10000,
                                                  100000,
                                                  1000000,
                                                  10000000,
                                                  100000000,
                                                  1000000000,
                                                  10000000000,
                                                  100000000000,
                                                  1000000000000,
                                                  10000000000000,
                                                  100000000000000,
                                                  1000000000000000,
                                                  10000000000000000,
                                                  100000000000000000,
                                                  1000000000000000000,
                                                  10000000000000000000u};

// The decimal digits of `number`, at least one. Without a loop, whose
// branches a row of varied amounts would keep mispredicting: the bit length
// times log10(2) nearly gives the count.
inline int DigitCount(std::uint64_t number) {
    const int bits = 64 - __builtin_clzll(number | 1);
    const int guess = bits * 1233 >> 12;
    return guess + ((number | 1) >= PowersOfTen[guess] ? 1 : 0);
}
