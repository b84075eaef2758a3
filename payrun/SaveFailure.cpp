#include "payrun/SaveFailure.h"

#include <pwd.h>

#include <vector>

#include "payrun/MessageText.h"

namespace {

// The user's name, or the number where the system knows no name for it.
std::string UserName(uid_t user) {
    std::vector<char> buffer(4096);
    struct passwd entry;
    struct passwd* found = nullptr;
    if (::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr)
        return found->pw_name;
    return std::to_string(user);
}

}  // namespace

std::string CannotSave(std::string_view path, const std::error_code& error,
                       const SafeFile::Obstacle& blocker) {
    switch (blocker.What) {
        case SafeFile::Obstacle::ForeignLink:
            return "cannot write " + Quoted(path) + ": the link " + Quoted(blocker.Path) +
                   " belongs to user " + Quoted(UserName(blocker.Owner)) +
                   ", and a shared folder's link is followed only when it is yours or the "
                   "folder owner's";
        case SafeFile::Obstacle::FreshName:
            return "cannot write " + Quoted(path) + " through its fresh file " +
                   Quoted(blocker.Path) + ": " + error.message();
        case SafeFile::Obstacle::None:
            break;
    }
    return CannotWrite(path, error);
}
