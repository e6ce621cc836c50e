// Files: the resolution of game paths to files on disk, and the line reader
// the terrain loader uses.
//
// Data copied from a Windows machine arrives in several shapes: names
// converted to UTF-8 (the usual case), names whose letters differ in case
// from what the game asks for (Windows names are case-blind), and names
// unpacked without conversion, still in code page 932 bytes. ResolvePath
// finds the file in each of them.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "dxlib.h"
#include "internal.h"

namespace {

// ---- path resolution -------------------------------------------------------

bool Exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

bool IsDirectory(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

char FoldAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// UTF-8 names: every byte of a multi-byte character is >= 0x80, so folding
// the ASCII letters byte by byte is safe.
bool EqualFoldUtf8(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); i++) {
        if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
    }
    return true;
}

bool IsCp932Lead(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// Code page 932 names: a trail byte may look like an ASCII letter (0x41 to
// 0x7A), so only the letters that stand alone are folded.
bool EqualFoldCp932(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); i++) {
        unsigned char ca = static_cast<unsigned char>(a[i]);
        if (IsCp932Lead(ca) && i + 1 < a.size()) {
            if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
            i++;
            continue;
        }
        if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
    }
    return true;
}

// The entries of `dir` that may stand for one component of a game path, best
// first: the UTF-8 name exactly, then case-blind, then the raw code page 932
// bytes exactly, then those case-blind. Several case-blind matches come in
// byte order, so the choice does not depend on the listing order.
std::vector<std::string> MatchingEntries(const std::string& dir, const std::string& utf8Name,
                                         const std::string& rawName) {
    std::vector<std::string> exactUtf8, foldUtf8, exactRaw, foldRaw;
    DIR* d = opendir(dir.c_str());
    if (d == nullptr) return {};
    while (dirent* e = readdir(d)) {
        std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        if (!utf8Name.empty() && name == utf8Name) {
            exactUtf8.push_back(name);
        } else if (!utf8Name.empty() && EqualFoldUtf8(name, utf8Name)) {
            foldUtf8.push_back(name);
        } else if (name == rawName) {
            exactRaw.push_back(name);
        } else if (EqualFoldCp932(name, rawName)) {
            foldRaw.push_back(name);
        }
    }
    closedir(d);
    std::sort(foldUtf8.begin(), foldUtf8.end());
    std::sort(foldRaw.begin(), foldRaw.end());
    std::vector<std::string> all = std::move(exactUtf8);
    for (auto* group : {&foldUtf8, &exactRaw, &foldRaw}) all.insert(all.end(), group->begin(), group->end());
    return all;
}

// Resolves components [index, end) below `dir`. A component may match more
// than one entry (a copied "DAT" beside a "dat"): each is tried in turn.
std::string ResolveFrom(const std::string& dir, const std::vector<std::string>& parts, size_t index) {
    if (index == parts.size()) return Exists(dir) ? dir : "";
    const std::string& part = parts[index];
    if (part == "..") return ResolveFrom(dir + "/..", parts, index + 1);
    if (!IsDirectory(dir.empty() ? "/" : dir)) return "";
    for (const std::string& entry : MatchingEntries(dir.empty() ? "/" : dir, plat::Cp932ToUtf8(part.c_str()), part)) {
        std::string found = ResolveFrom(dir + "/" + entry, parts, index + 1);
        if (!found.empty()) return found;
    }
    return "";
}

// ---- open files ------------------------------------------------------------

// The terrain files are small, so a file is read whole when it is opened and
// its lines are cut from memory.
struct OpenFile {
    std::string data;
    size_t pos = 0;
};
std::map<int, OpenFile> g_files;

bool ReadWhole(const std::string& path, std::string* data) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    FILE* f = fopen(path.c_str(), "rb");
    if (f == nullptr) return false;
    data->clear();
    char chunk[65536];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, f)) > 0) data->append(chunk, n);
    bool ok = ferror(f) == 0;
    fclose(f);
    return ok;
}

}  // namespace

namespace plat {

std::string ResolvePath(const char* cp932Path) {
    if (cp932Path == nullptr || cp932Path[0] == '\0') return "";
    std::string utf8 = Cp932ToUtf8(cp932Path);
    if (!utf8.empty() && Exists(utf8)) return utf8;

    // Component by component. Only '/' separates components: the byte 0x5C
    // is the second byte of many double-byte characters.
    std::string raw = cp932Path;
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= raw.size()) {
        size_t slash = raw.find('/', start);
        if (slash == std::string::npos) slash = raw.size();
        std::string part = raw.substr(start, slash - start);
        if (!part.empty() && part != ".") parts.push_back(part);
        start = slash + 1;
    }
    if (parts.empty()) return "";
    return ResolveFrom(raw[0] == '/' ? "" : ".", parts, 0);
}

void FilesShutdown() { g_files.clear(); }

int LiveFileCount() { return static_cast<int>(g_files.size()); }

}  // namespace plat

int FileRead_open(const char* path, int) {
    if (!plat::Running() || path == nullptr) return 0;
    std::string shown = plat::Cp932ToUtf8(path);
    std::string resolved = plat::ResolvePath(path);
    if (resolved.empty()) {
        plat::Log("Could not open %s: file not found", shown.c_str());
        return 0;
    }
    OpenFile file;
    if (!ReadWhole(resolved, &file.data)) {
        plat::Log("Could not open %s: the file could not be read", shown.c_str());
        return 0;
    }
    int handle = plat::NewHandle();
    g_files.emplace(handle, std::move(file));
    return handle;
}

int FileRead_eof(int handle) {
    auto it = g_files.find(handle);
    if (it == g_files.end()) return -1;
    return it->second.pos >= it->second.data.size() ? 1 : 0;
}

// A line ends at CR LF, a lone LF or a lone CR; the line end is not copied.
// A line longer than num - 1 bytes is cut there and the rest of it skipped.
int FileRead_gets(char* buffer, int num, int handle) {
    auto it = g_files.find(handle);
    if (buffer == nullptr || num <= 0) return -1;
    buffer[0] = '\0';
    if (it == g_files.end()) return -1;
    OpenFile& f = it->second;
    const std::string& d = f.data;
    if (f.pos >= d.size()) return -1;
    size_t end = f.pos;
    while (end < d.size() && d[end] != '\n' && d[end] != '\r') end++;
    size_t length = std::min(end - f.pos, static_cast<size_t>(num - 1));
    memcpy(buffer, d.data() + f.pos, length);
    buffer[length] = '\0';
    if (end < d.size()) {
        end += (d[end] == '\r' && end + 1 < d.size() && d[end + 1] == '\n') ? 2 : 1;
    }
    f.pos = end;
    return static_cast<int>(length);
}

int FileRead_close(int handle) {
    return g_files.erase(handle) != 0 ? 0 : -1;
}
