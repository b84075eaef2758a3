#include "book/BookCopy.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "fileio/FileDescriptor.h"
#include "fileio/FileIdentity.h"

namespace {
BookError Copy(const Book& book, const std::string& fresh) {
    sqlite3* target = nullptr;
    int result = sqlite3_open_v2(fresh.c_str(), &target, SQLITE_OPEN_READWRITE, nullptr);
    if (result == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(target, "main", book.Db(), "main");
        if (backup) {
            result = sqlite3_backup_step(backup, -1);
            sqlite3_backup_finish(backup);
        }
        if (result == SQLITE_DONE)
            result = SQLITE_OK;
        else if (result == SQLITE_OK)
            result = sqlite3_errcode(target);
    }
    BookError error = result == SQLITE_OK ? BookError{} : SqlError(target, result);
    sqlite3_close(target);
    return error;
}

std::error_code SyncFile(const std::string& path) {
    const FileDescriptor fd(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.IsOpen() || fsync(fd.Get()) != 0) return LastSystemError();
    return {};
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}
}  // namespace

BookError SaveBookCopy(const Book& book, const std::string& target) {
    // Renamed over the book, the copy would leave its connection writing to
    // a file no name reaches.
    if (SameFile(IdentityOfPath(target), IdentityOfPath(book.Path())))
        return BookError{BookError::Refused, "the copy would replace the book itself", {}};
    const std::size_t slash = target.rfind('/');
    const std::string fresh = target.substr(0, slash + 1) + "." + target.substr(slash + 1) + "." +
                              std::to_string(getpid()) + ".quorvel-new";
    const int fd = open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return BookError{BookError::CannotOpen, fresh, LastSystemError()};
    close(fd);
    BookError error = Copy(book, fresh);
    if (!error) {
        if (const std::error_code synced = SyncFile(fresh))
            error = BookError{BookError::CannotOpen, fresh, synced};
    }
    if (!error && std::rename(fresh.c_str(), target.c_str()) != 0)
        error = BookError{BookError::CannotOpen, target, LastSystemError()};
    if (error) {
        unlink(fresh.c_str());
        return error;
    }
    (void)SyncFile(FolderOf(target));
    return {};
}
