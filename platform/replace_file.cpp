// The safe replacement of a file: temporary, checked writes, fsync, rename.
#include "replace_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "internal.h"

namespace {

HeadlessWriteFault g_fault = kWriteFaultNone;

// errno of a failed call, never 0 (a library that sets none still failed).
int LastError() { return errno != 0 ? errno : EIO; }

// The folder's entry for the renamed file reaches the disk too. A folder
// that cannot be opened or flushed changes nothing: the file is in place.
void SyncFolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// Writes and flushes the temporary; 0 or the errno of the failing step. The
// stream is closed either way.
int WriteTemporary(const std::string& temporary, const void* data, size_t size) {
    errno = 0;
    FILE* file = fopen(temporary.c_str(), "wb");
    if (file == nullptr) return LastError();
    int error = 0;
    if (size > 0 && fwrite(data, size, 1, file) != 1) error = LastError();
    if (error == 0 && fflush(file) != 0) error = LastError();
    if (error == 0 && plat::Headless() && g_fault == kWriteFaultDiskFull) error = ENOSPC;
    if (error == 0 && fsync(fileno(file)) != 0) error = LastError();
    errno = 0;
    if (fclose(file) != 0 && error == 0) error = LastError();
    return error;
}

}  // namespace

void HeadlessSetWriteFault(HeadlessWriteFault fault) { g_fault = fault; }

int ReplaceFileWhole(const char* path, const void* data, size_t size) {
    if (path == nullptr || (data == nullptr && size > 0)) return EINVAL;
    std::string target = plat::Cp932ToUtf8(path);
    if (target.empty()) return EINVAL;
    if (plat::Headless() && g_fault == kWriteFaultReadOnly) return EROFS;
    std::string temporary = target + ".tmp";
    int error = WriteTemporary(temporary, data, size);
    if (error == 0) {
        errno = 0;
        if (rename(temporary.c_str(), target.c_str()) != 0) error = LastError();
    }
    if (error != 0) {
        // Only a file is removed: when the temporary's name is taken by a
        // folder, fopen failed and the folder stays.
        unlink(temporary.c_str());
        return error;
    }
    SyncFolderOf(target);
    return 0;
}
