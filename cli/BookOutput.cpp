#include "cli/BookOutput.h"

#include "cli/ExitStatus.h"
#include "cli/Messages.h"
#include "cli/StandardOutput.h"
#include "fileio/FileIdentity.h"
#include "fileio/SafeFile.h"
#include "payrun/SaveFailure.h"

int WriteBookOutput(const std::optional<std::string>& output, const std::string& bytes,
                    const std::string& bookPath, bool secret) {
    if (!output || *output == "-") {
        WriteStandardOutput(bytes);
        return ExitSuccess;
    }
    if (SameFile(IdentityOfPath(*output), IdentityOfPath(bookPath))) {
        SayError("-o " + Quoted(*output) + " is the book " + Quoted(bookPath) +
                 ", which it would overwrite");
        return ExitUsage;
    }
    SafeFile file(*output, secret ? std::optional<mode_t>(0600) : std::nullopt);
    file.Append(bytes);
    if (const std::error_code error = file.Commit()) {
        SayError(CannotSave(*output, error, file.Blocker()));
        return ExitFailure;
    }
    return ExitSuccess;
}
