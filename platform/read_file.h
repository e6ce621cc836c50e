// Reading the start of a file the game keeps beside it (a save slot), in a
// way that can never make the game wait: only a regular file is opened, and
// it is opened without blocking, so a named pipe, a device or a socket that
// stands at the path is reported instead of read.
#pragma once

#include <cstddef>

namespace FileHeadRead {
enum : int {
    Read = 0,  // the file's first bytes are in the buffer
    Missing,   // nothing stands at the path
    NotAFile,  // something other than a regular file stands there
    Failed,    // a regular file that could not be opened or read
};
}

struct FileHead {
    int result = FileHeadRead::Missing;  // FileHeadRead
    int error = 0;                       // Failed: the errno of the failed step
    const char* kind = "";               // NotAFile: what stands there ("a named pipe", "a folder", ...)
    size_t bytes = 0;                    // Read: bytes placed in the buffer
    bool longer = false;                 // Read: the file holds more than the buffer
};

// Reads up to `size` bytes from the start of the file at `path` (a code
// page 932 path) into `buffer`; what the buffer holds counts only for Read.
FileHead ReadFileHead(const char* path, void* buffer, size_t size);
// The same for a path as the file system names it, as a command line gives
// it (the tools' input files).
FileHead ReadFileHeadOfSystemPath(const char* path, void* buffer, size_t size);
