// Reading the start of a file without ever waiting on it.
#include "read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "internal.h"

namespace {

const char* KindOf(mode_t mode) {
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

FileHead Refused(mode_t mode) {
    FileHead head;
    head.result = FileHeadRead::NotAFile;
    head.kind = KindOf(mode);
    return head;
}

FileHead Failure(int error) {
    FileHead head;
    head.result = error == ENOENT || error == ENOTDIR ? FileHeadRead::Missing : FileHeadRead::Failed;
    head.error = error != 0 ? error : EIO;
    return head;
}

// `target` is the path as the file system names it.
FileHead ReadHead(const std::string& target, void* buffer, size_t size) {
    if (target.empty()) return Failure(ENOENT);
    // What stands at the path is looked at before anything is opened: opening
    // a device can have effects of its own.
    struct stat status;
    if (stat(target.c_str(), &status) != 0) return Failure(errno);
    if (!S_ISREG(status.st_mode)) return Refused(status.st_mode);
    // Opened without blocking all the same, and looked at again once open:
    // the entry may have been replaced in between, and a named pipe opened
    // for reading would otherwise wait for a writer.
    int fd = open(target.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Failure(errno);
    if (fstat(fd, &status) != 0) {
        int error = errno;
        close(fd);
        return Failure(error);
    }
    if (!S_ISREG(status.st_mode)) {
        close(fd);
        return Refused(status.st_mode);
    }
    FileHead head;
    head.result = FileHeadRead::Read;
    char* bytes = static_cast<char*>(buffer);
    while (head.bytes < size) {
        ssize_t got = read(fd, bytes + head.bytes, size - head.bytes);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            int error = errno;
            close(fd);
            return Failure(error);
        }
        if (got == 0) break;
        head.bytes += static_cast<size_t>(got);
    }
    if (head.bytes == size) {
        char extra;
        ssize_t got;
        do {
            got = read(fd, &extra, 1);
        } while (got < 0 && errno == EINTR);
        head.longer = got > 0;
    }
    close(fd);
    return head;
}

}  // namespace

FileHead ReadFileHead(const char* path, void* buffer, size_t size) {
    return ReadHead(path != nullptr ? plat::Cp932ToUtf8(path) : "", buffer, size);
}

FileHead ReadFileHeadOfSystemPath(const char* path, void* buffer, size_t size) {
    return ReadHead(path != nullptr ? path : "", buffer, size);
}
