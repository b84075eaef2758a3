// The pay file reader against the C library's own scanner: any bytes, read
// by ReadPayFile and as the old program read them (fscanf's "%s", then "%lf"
// for each slot until one fails), give the same outcome and the same values,
// bit for bit. The reader stops after the first MiB, the scanner does not:
// longer inputs are only read.

#include <stdio.h>
#include <sys/mman.h>
#include <unistd.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/ValueTable.h"
#include "payfile/PayFileFormat.h"
#include "payfile/PayFileReader.h"

namespace {

// A value neither reader makes of any input that holds no such number.
constexpr double Untouched = -987.25;

constexpr size_t ReadLimit = size_t{1} << 20;

// The file the bytes are read from, kept in memory and named by its
// descriptor.
int MemoryFile() {
    static const int Descriptor = ::memfd_create("payfile", MFD_CLOEXEC);
    return Descriptor;
}

// Returns whether the signature matched; stores the numbers the scanner read.
bool ScanLikeTheOldProgram(const std::uint8_t* data, size_t size, TValueTable& values) {
    if (size == 0) return false;
    std::vector<char> bytes(data, data + size);
    FILE* const file = ::fmemopen(bytes.data(), size, "r");
    if (file == nullptr) std::abort();
    std::vector<char> word(size + 1);
    int start = 0;
    int end = 0;
    constexpr int Length = sizeof PayFileSignature - 1;
    const bool signature = std::fscanf(file, " %n%s%n", &start, word.data(), &end) == 1 &&
                           end - start == Length &&
                           std::memcmp(word.data(), PayFileSignature, Length) == 0;
    if (signature) {
        for (double& value : values) {
            if (std::fscanf(file, "%lf", &value) != 1) break;
        }
    }
    std::fclose(file);
    return signature;
}

std::uint64_t Bits(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

void Fail(const char* what, const std::uint8_t* data, size_t size) {
    std::fprintf(stderr, "pay file reader: %s for %zu bytes:\n", what, size);
    std::fwrite(data, 1, size, stderr);
    std::fputc('\n', stderr);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (std::setlocale(LC_ALL, "C") == nullptr) std::abort();
    const int fd = MemoryFile();
    if (fd < 0 || ::ftruncate(fd, 0) != 0 ||
        ::pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) {
        std::abort();
    }
    TValueTable read;
    TValueTable scanned;
    read.fill(Untouched);
    scanned.fill(Untouched);

    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    const PayFileRead outcome = ReadPayFile(path.c_str(), read);
    if (size > ReadLimit) return 0;
    const bool signature = ScanLikeTheOldProgram(data, size, scanned);
    if (outcome.Outcome == PayFileRead::CannotOpen) Fail("cannot open", data, size);
    if ((outcome.Outcome == PayFileRead::Loaded) != signature) Fail("signature", data, size);
    bool same = true;
    for (int slot = 0; slot < ValueCount; ++slot) {
        if (Bits(read[slot]) == Bits(scanned[slot])) continue;
        std::fprintf(stderr, "slot %d: read %a, scanned %a\n", slot, read[slot], scanned[slot]);
        same = false;
    }
    if (!same) Fail("values", data, size);
    return 0;
}
