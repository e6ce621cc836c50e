// The line reader of the terrain files and the resolution of data paths
// copied from Windows (UTF-8 names, other letter case, raw code page 932).
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "headless_fixture.h"

namespace {

namespace fs = std::filesystem;

std::string U8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

// Writes bytes to a file under the working directory; `name` is the name on
// disk as bytes (UTF-8 or raw code page 932).
void WriteFile(const std::string& name, const std::string& bytes) {
    fs::path path(name);
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// Reads every line the way the terrain loader does: end-of-file test before
// each read, 1023 as the size.
std::vector<std::string> ReadLines(int handle) {
    std::vector<std::string> lines;
    char buffer[1024];
    while (FileRead_eof(handle) == 0 && lines.size() < 100) {
        int n = FileRead_gets(buffer, 1023, handle);
        EXPECT_EQ(n, static_cast<int>(strlen(buffer)));
        lines.emplace_back(buffer);
    }
    return lines;
}

std::vector<std::string> ReadWholeFile(const char* cp932Path) {
    int h = FileRead_open(cp932Path, 0);
    EXPECT_NE(h, 0) << cp932Path;
    if (h == 0) return {};
    std::vector<std::string> lines = ReadLines(h);
    FileRead_close(h);
    return lines;
}

using FilesTest = HeadlessTest;

struct LineCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

TEST_F(FilesTest, LineEndsAreStrippedAndEofComesBeforeEachRead) {
    const LineCase cases[] = {
        {"crlf", "1,2,3,4\r\n5,6,7,8\r\n", {"1,2,3,4", "5,6,7,8"}},
        {"lone lf", "a\nb\n", {"a", "b"}},
        {"lone cr", "a\rb\r", {"a", "b"}},
        {"no final line end", "a\r\nb", {"a", "b"}},
        {"empty file", "", {}},
        {"blank line inside", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"cr then crlf", "a\r\r\nb", {"a", "", "b"}},
        {"only a line end", "\r\n", {""}},
        {"trailing blanks kept", " 1, 2 \r\n", {" 1, 2 "}},
    };
    for (const LineCase& k : cases) {
        SCOPED_TRACE(k.name);
        WriteFile("dat/lines.txt", k.bytes);
        EXPECT_EQ(ReadWholeFile("./dat/lines.txt"), k.lines);
    }
}

TEST_F(FilesTest, EmptyFileIsAtEndAtOnce) {
    WriteFile("dat/empty.txt", "");
    int h = FileRead_open("./dat/empty.txt", 0);
    ASSERT_NE(h, 0);
    EXPECT_NE(FileRead_eof(h), 0);
    char buffer[16];
    strcpy(buffer, "junk");
    EXPECT_EQ(FileRead_gets(buffer, 15, h), -1);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(FileRead_close(h), 0);
}

// A 1,100-byte line read with size 1023 gives its first 1022 bytes; the rest
// of that line is skipped and the next line comes whole.
TEST_F(FilesTest, LongLineIsCutAndItsRestSkipped) {
    std::string longLine;
    for (int i = 0; i < 1100; i++) longLine.push_back(static_cast<char>('a' + i % 26));
    WriteFile("dat/long.txt", longLine + "\r\n" + "10,20,30,40\r\n");
    int h = FileRead_open("./dat/long.txt", 0);
    ASSERT_NE(h, 0);
    char buffer[1100];
    memset(buffer, '#', sizeof buffer);
    ASSERT_EQ(FileRead_eof(h), 0);
    EXPECT_EQ(FileRead_gets(buffer, 1023, h), 1022);
    EXPECT_EQ(std::string(buffer, 1022), longLine.substr(0, 1022));
    EXPECT_EQ(buffer[1022], '\0');
    EXPECT_EQ(buffer[1023], '#');  // never more than num bytes written
    ASSERT_EQ(FileRead_eof(h), 0);
    EXPECT_EQ(FileRead_gets(buffer, 1023, h), 11);
    EXPECT_STREQ(buffer, "10,20,30,40");
    EXPECT_NE(FileRead_eof(h), 0);
    FileRead_close(h);
}

TEST_F(FilesTest, MissingFileGivesZeroAndALogLine) {
    EXPECT_EQ(FileRead_open("./dat/ない.txt", 0), 0);
    const auto& log = HeadlessLogLines();
    bool named = std::any_of(log.begin(), log.end(),
                             [](const std::string& line) { return line.find(U8(u8"./dat/ない.txt")) != std::string::npos; });
    EXPECT_TRUE(named);
    fs::create_directories("dat/dir.txt");
    EXPECT_EQ(FileRead_open("./dat/dir.txt", 0), 0);  // a folder is not a file
    EXPECT_EQ(HeadlessGetCounters().liveFiles, 0);
}

struct PathCase {
    const char* name;
    std::string onDisk;  // bytes of the name on disk
    const char* asked;   // the game's path, code page 932
};

// Each file holds its own name, so the test sees which file was opened.
TEST_F(FilesTest, DataPathsResolveInEveryShapeACopiedFolderHas) {
    const PathCase cases[] = {
        {"utf-8 name with full-width digit", U8(u8"dat/忘却ゾルネ１.txt"), "./dat/忘却ゾルネ１.txt"},
        {"full-width blank and tilde", U8(u8"dat/se/ドア　ギィ～.wav"), "./dat/se/ドア　ギィ～.wav"},
        {"0x5C trail byte", U8(u8"dat/ソード表.txt"), "./dat/ソード表.txt"},
        {"folders in other case", U8(u8"DAT/Img/effect/コピー ～ 爆発０４案０１.png"),
         "./dat/img/effect/コピー ～ 爆発０４案０１.png"},
        {"ascii letters in other case", U8(u8"dat/天底ゾルネ2k2m2p2w.TXT"), "./dat/天底ゾルネ2K2M2P2W.txt"},
        {"raw code page 932 name", std::string("dat/map/") + "村.txt", "./dat/map/村.txt"},
        {"raw code page 932 in other case", std::string("Dat/Music/") + "タイトルA.OGG", "./dat/music/タイトルa.ogg"},
        {"relative without dot", U8(u8"dat/地上.txt"), "dat/地上.txt"},
    };
    for (const PathCase& k : cases) {
        WriteFile(k.onDisk, k.onDisk + "\r\n");
    }
    for (const PathCase& k : cases) {
        SCOPED_TRACE(k.name);
        std::vector<std::string> lines = ReadWholeFile(k.asked);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], k.onDisk);
    }
}

// Folding letters must not touch a trail byte that looks like one: "ア" is
// 0x83 0x41 and "ヂ" 0x83 0x61 in code page 932.
TEST_F(FilesTest, TrailBytesAreNotCaseFolded) {
    WriteFile(std::string("dat/") + "ア.txt", "a\r\n");
    EXPECT_EQ(FileRead_open("./dat/ヂ.txt", 0), 0);
    EXPECT_EQ(ReadWholeFile("./dat/ア.txt"), std::vector<std::string>{"a"});
}

// An exact name wins over one that differs only in case.
TEST_F(FilesTest, ExactNameIsPreferred) {
    WriteFile("dat/Room.txt", "case\r\n");
    WriteFile("dat/room.txt", "exact\r\n");
    EXPECT_EQ(ReadWholeFile("./dat/room.txt"), std::vector<std::string>{"exact"});
}

// Files created while the game runs are found (save slots, tests' fixtures).
TEST_F(FilesTest, FileCreatedAfterAFailedOpenIsFound) {
    EXPECT_EQ(FileRead_open("./dat/Later/新しい.txt", 0), 0);
    WriteFile(U8(u8"dat/later/新しい.txt"), "1,2,3,4");
    EXPECT_EQ(ReadWholeFile("./dat/Later/新しい.txt"), std::vector<std::string>{"1,2,3,4"});
}

TEST_F(FilesTest, HandlesAreNeverZeroOrMinusOneAndStaleOnesAreIgnored) {
    WriteFile("dat/a.txt", "one\r\ntwo\r\n");
    int first = FileRead_open("./dat/a.txt", 0);
    int second = FileRead_open("./dat/a.txt", 0);
    EXPECT_NE(first, 0);
    EXPECT_NE(first, -1);
    EXPECT_NE(second, first);
    EXPECT_EQ(HeadlessGetCounters().liveFiles, 2);

    char buffer[32];
    EXPECT_EQ(FileRead_gets(buffer, 31, first), 3);
    EXPECT_EQ(FileRead_close(first), 0);
    EXPECT_EQ(HeadlessGetCounters().liveFiles, 1);
    // The second handle reads on from its own start.
    EXPECT_EQ(FileRead_gets(buffer, 31, second), 3);
    EXPECT_STREQ(buffer, "one");

    int third = FileRead_open("./dat/a.txt", 0);
    EXPECT_NE(third, first);  // numbers are not reused
    for (int bad : {0, -1, first, 123456789}) {
        SCOPED_TRACE(bad);
        strcpy(buffer, "junk");
        EXPECT_EQ(FileRead_gets(buffer, 31, bad), -1);
        EXPECT_STREQ(buffer, "");
        EXPECT_NE(FileRead_eof(bad), 0);  // a reading loop on it ends at once
        EXPECT_EQ(FileRead_close(bad), -1);
    }
    EXPECT_EQ(FileRead_gets(nullptr, 31, second), -1);
    EXPECT_EQ(FileRead_gets(buffer, 0, second), -1);
    EXPECT_EQ(HeadlessGetCounters().liveFiles, 2);
}

TEST_F(FilesTest, EndOfRunClosesEveryFileAndLaterCallsAreHarmless) {
    WriteFile("dat/a.txt", "one\r\n");
    int h = FileRead_open("./dat/a.txt", 0);
    ASSERT_NE(h, 0);
    DxLib_End();
    EXPECT_EQ(HeadlessGetCounters().liveFiles, 0);
    char buffer[8];
    EXPECT_EQ(FileRead_gets(buffer, 7, h), -1);
    EXPECT_EQ(FileRead_open("./dat/a.txt", 0), 0);
    EXPECT_EQ(FileRead_close(h), -1);
}

}  // namespace
