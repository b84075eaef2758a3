/*
 * Composes the whole text before WriteFileSafely is called, and returns that call's error.
 */
#include "payfile/PayFileWriter.h"

#include "fileio/SafeFile.h"
#include "payfile/PayFileFormat.h"

std::error_code WritePayFile(const char* path, const TValueTable& values) {
    return WriteFileSafely(path, ComposePayFile(values));
}
