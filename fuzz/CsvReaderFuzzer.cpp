// Any text must read alike whole, as from a file, and one byte at a time,
// as from a slow pipe: the same records, lines and faults.

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fileio/FileDescriptor.h"
#include "payrun/CsvReader.h"

namespace {
// Every record, its line and its cells, and how the reading ended.
std::string Reading(CsvReader& reader) {
    std::string reading;
    for (;;) {
        const CsvReader::Result result = reader.Next();
        reading += std::to_string(result) + "@" + std::to_string(reader.Line());
        if (result != CsvReader::Record) return reading + reader.Problem();
        for (const std::string_view cell : reader.Cells())
            reading.append(std::to_string(cell.size())).append(":").append(cell);
    }
}

void Require(bool condition) {
    if (!condition) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const FileDescriptor file(::memfd_create("roster", MFD_CLOEXEC));
    Require(::write(file.Get(), text.data(), size) == static_cast<ssize_t>(size));
    Require(::lseek(file.Get(), 0, SEEK_SET) == 0);
    CsvReader whole(file.Get(), {});

    int ends[2];
    Require(::pipe2(ends, O_CLOEXEC) == 0);
    const FileDescriptor readEnd(ends[0]);
    FileDescriptor writeEnd(ends[1]);
    std::size_t fed = 0;
    CsvReader byteByByte(readEnd.Get(), [&] {
        if (fed < size) {
            Require(::write(writeEnd.Get(), text.data() + fed++, 1) == 1);
        } else {
            writeEnd.Close();
        }
    });

    Require(Reading(whole) == Reading(byteByByte));
    return 0;
}
