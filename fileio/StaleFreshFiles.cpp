#include "fileio/StaleFreshFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <vector>

#include "fileio/FileDescriptor.h"
#include "fileio/FreshName.h"

namespace {

// The 22nd field of /proc/PID/stat, which is the start.
constexpr int StartField = 22;

// What /proc says of a maker's process.
enum class Process { Running, Gone, Unknown };

bool ReadLinkText(const char* path, std::string& text) {
    char buffer[64];
    const ssize_t length = ::readlink(path, buffer, sizeof buffer);
    if (length <= 0 || static_cast<std::size_t>(length) == sizeof buffer) return false;
    text.assign(buffer, static_cast<std::size_t>(length));
    return true;
}

// The pid namespace's number, the digits of "pid:[4026531836]"; empty when
// /proc does not show this process as getpid() knows it.
std::string OwnNamespace() {
    std::string self;
    std::string space;
    if (!ReadLinkText("/proc/self", self) || self != std::to_string(::getpid()) ||
        !ReadLinkText("/proc/self/ns/pid", space) || space.size() < 7 ||
        space.compare(0, 5, "pid:[") != 0 || space.back() != ']')
        return {};
    return space.substr(5, space.size() - 6);
}

// The start of the process `pid` in clock ticks since boot, from the
// fields after its command's name, which may hold spaces and ')'.
Process ProcessStart(const std::string& pid, std::string& start) {
    const FileDescriptor file(::open(("/proc/" + pid + "/stat").c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen()) return errno == ENOENT ? Process::Gone : Process::Unknown;
    char buffer[1024];
    const ssize_t length = ::read(file.Get(), buffer, sizeof buffer);
    if (length < 0) return errno == ESRCH ? Process::Gone : Process::Unknown;
    const std::string_view stat(buffer, static_cast<std::size_t>(length));
    const std::size_t name = stat.rfind(')');
    if (name == std::string_view::npos) return Process::Unknown;
    std::size_t at = name + 1;  // the space before each field
    for (int field = 3; field <= StartField; ++field) {
        if (at >= stat.size() || stat[at] != ' ') return Process::Unknown;
        const std::size_t begin = at + 1;
        at = std::min(stat.find_first_of(" \n", begin), stat.size());
        if (field == StartField) start.assign(stat.substr(begin, at - begin));
    }
    return start.empty() ? Process::Unknown : Process::Running;
}

// Whether the maker "PID-START-NAMESPACE" of a fresh file, in the pid
// namespace `space`, has surely ended.
bool MakerGone(std::string_view maker, const std::string& space) {
    const std::size_t first = maker.find('-');
    const std::size_t second = maker.rfind('-');
    if (maker.substr(second + 1) != space) return false;
    const std::string pid(maker.substr(0, first));
    std::string start;
    switch (ProcessStart(pid, start)) {
        case Process::Gone:
            return true;
        case Process::Running:
            return start != maker.substr(first + 1, second - first - 1);
        case Process::Unknown:
            break;
    }
    return false;
}

bool IsStale(int directory, const char* name, const std::string& space) {
    const std::string_view maker = MakerOf(name);
    if (maker.empty()) return false;
    struct stat status;
    return ::fstatat(directory, name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISREG(status.st_mode) && status.st_uid == ::geteuid() && MakerGone(maker, space);
}

}  // namespace

std::string MakerTag() {
    const std::string space = OwnNamespace();
    if (space.empty()) return {};
    const std::string pid = std::to_string(::getpid());
    std::string start;
    if (ProcessStart(pid, start) != Process::Running) return {};
    return pid + "-" + start + "-" + space;
}

void RemoveStaleFreshFiles(int directory) {
    const std::string space = OwnNamespace();
    if (space.empty()) return;
    // A description of its own, so that the listing moves no other's offset.
    const int listed = ::openat(directory, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0) return;
    DIR* const folder = ::fdopendir(listed);
    if (folder == nullptr) {
        ::close(listed);
        return;
    }
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(folder))
        if (IsStale(directory, entry->d_name, space)) stale.emplace_back(entry->d_name);
    ::closedir(folder);
    for (const std::string& name : stale) ::unlinkat(directory, name.c_str(), 0);
}
