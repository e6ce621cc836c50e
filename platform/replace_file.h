// Replacing a file whole: the one way the game writes its save files.
//
// A failure at any point (no space, a read-only folder, a directory in the
// way) leaves the file that stood at the path byte for byte as it was.
#pragma once

#include <cstddef>

// Writes `size` bytes to a temporary file beside `path` (a code page 932
// path), checks every write and the close, flushes the file to the disk and
// renames it over `path`. 0 on success; otherwise the errno value of the
// step that failed, with the temporary removed and `path` untouched.
int ReplaceFileWhole(const char* path, const void* data, size_t size);
