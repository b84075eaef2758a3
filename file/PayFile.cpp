/*
 * Loads or saves a pay file and handles the user's side of it: the overwrite question, the error
 * messages and the retries. One loop serves every option, and a retry is another turn of it.
 */
#include "file/PayFile.h"

#include <sys/stat.h>

#include "payfile/PayFileReader.h"
#include "payfile/PayFileWriter.h"
#include "platform/MessageBox.h"

namespace {

int Ask(const char* question) { return MessageBox(HMainWindow, question, "Quorvel", MB_OKCANCEL); }

// Only an ordinary file is worth the overwrite question: a directory cannot
// be replaced, and a device or pipe has no content to lose.
bool OrdinaryFileExists(const char* path) {
    struct stat status;
    return ::stat(path, &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

int File(int Option, char* FileName, TValueTable& values) {
    for (;;) {
        if (Option == 2) {
            const bool replace =
                !OrdinaryFileExists(FileName) || Ask("File already exist, overwrite ?") == IDOK;
            // Option stays 1 from here on, so a retried write does not ask about overwriting
            // again; -1 skips both the write and the read.
            Option = replace ? 1 : -1;
        }
        // A true result from WritePayFile means failure; after a success the next check returns.
        if (Option == 1 && WritePayFile(FileName, values)) {
            if (Ask("Error saving file, retry ?") == IDOK) continue;
            return 0;
        }
        if (Option != 0) return 0;

        switch (ReadPayFile(FileName, values).Outcome) {
            case PayFileRead::CannotOpen:
                if (Ask("Error opening file, retry ?") == IDOK) continue;
                return 0;
            case PayFileRead::NotPayFile:
                MessageBox(HMainWindow, "This is not a Quorvel file !", "Quorvel", MB_OK);
                return 0;
            case PayFileRead::Loaded:
                return 0;
        }
    }
}
