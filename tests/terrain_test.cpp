// Terrain lines: scanning one line of a terrain file, the record it becomes,
// and reading whole files.
#include <cmath>
#include <cstring>
#include <fstream>
#include <string>

#include "headless_fixture.h"

#include "world/field.h"
#include "world/terrain.h"

namespace {

// Fills the whole table with a recognisable record, so that what a read
// leaves alone can be told from what it wrote.
void FillTableWithMarks() {
    for (TerrainLine& line : field.terrainLines) line = TerrainLine{-7, -7, -7, -7, 9, 11, 13, 1};
}

bool IsMark(const TerrainLine& line) {
    return line.x1 == -7 && line.y1 == -7 && line.x2 == -7 && line.y2 == -7 && line.angle == 9 && line.carryX == 11 &&
           line.carryY == 13 && line.nearView == 1;
}

void ExpectLine(const TerrainLine& line, float x1, float y1, float x2, float y2, const std::string& what) {
    EXPECT_EQ(line.x1, x1) << what;
    EXPECT_EQ(line.y1, y1) << what;
    EXPECT_EQ(line.x2, x2) << what;
    EXPECT_EQ(line.y2, y2) << what;
    EXPECT_EQ(line.carryX, 0.0f) << what;
    EXPECT_EQ(line.carryY, 0.0f) << what;
    EXPECT_EQ(line.nearView, 0) << what;
}

}  // namespace

// ---- One line (no file needed) ----------------------------------------

TEST(TerrainLineScan, FieldsThatDoNotParseKeepThePreviousNumbers) {
    struct Case {
        const char* text;
        int32_t expect[4];
    };
    // Every case starts from the previous line's numbers 1, 2, 3, 4.
    const Case cases[] = {
        {"10,20,30,40", {10, 20, 30, 40}},
        {"10, 20, 30, 40", {10, 20, 30, 40}},     // blanks before numbers are allowed
        {"  -5,-6,+7,8", {-5, -6, 7, 8}},          // leading blanks and signs
        {"10 ,20,30,40", {10, 2, 3, 4}},           // a blank before a comma ends the scan
        {"10,20", {10, 20, 3, 4}},                 // a short line repeats the rest
        {"", {1, 2, 3, 4}},                        // a blank line repeats the whole segment
        {"x,1,1,1", {1, 2, 3, 4}},                 // nothing parses
        {"5,6,7,8 and more,9", {5, 6, 7, 8}},      // anything after the fourth number is ignored
        {"5,6,7,8,9", {5, 6, 7, 8}},
        {"5;6;7;8", {5, 2, 3, 4}},                 // only commas separate
    };
    for (const Case& c : cases) {
        int32_t numbers[4] = {1, 2, 3, 4};
        ScanTerrainNumbers(c.text, numbers);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(numbers[i], c.expect[i]) << '"' << c.text << "\" field " << i;
    }
}

TEST(TerrainLineScan, AngleIsTheSinglePrecisionArctangentOfTheDirection) {
    struct Case {
        int32_t numbers[4];
        float angle;
    };
    const Case cases[] = {
        {{0, 0, 100, 0}, 0.0f},
        {{0, 0, 0, 100}, 1.5707964f},     // downwards: pi/2 as f32
        {{0, 0, -100, 0}, 3.1415927f},    // leftwards
        {{0, 0, 100, -100}, -0.7853982f}, // up and right
        {{0, 0, 0, -100}, -1.5707964f},
        {{5, 5, 5, 5}, 0.0f},             // zero length
        {{10, 20, 30, 40}, 0.7853982f},
    };
    for (const Case& c : cases) {
        TerrainLine line = MakeTerrainLine(c.numbers);
        EXPECT_EQ(line.angle, c.angle) << c.numbers[0] << "," << c.numbers[1] << "," << c.numbers[2] << ","
                                       << c.numbers[3];
        ExpectLine(line, static_cast<float>(c.numbers[0]), static_cast<float>(c.numbers[1]),
                   static_cast<float>(c.numbers[2]), static_cast<float>(c.numbers[3]), "record");
    }
    // The differences are taken in single precision before the arctangent:
    // 16777217 is not a float, so both ends round to 16777216 and the
    // segment counts as vertical.
    int32_t far[4] = {16777217, 0, 16777216, 100};
    EXPECT_EQ(MakeTerrainLine(far).angle, 1.5707964f);
}

// ---- Files (need the platform's file reading) --------------------------

class TerrainFileTest : public HeadlessTest {
protected:
    // Writes the bytes as they are, CR LF included.
    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream out(Path(name), std::ios::binary);
        out << bytes;
    }
};

TEST_F(TerrainFileTest, ReadsOneSegmentPerLine) {
    FillTableWithMarks();
    field.terrainLineCount = 77;
    Write("a.txt", "0,0,100,0\r\n0,0,0,100\r\n 10, 20, 30, 40\r\n");
    ASSERT_EQ(LoadTerrainLines("./a.txt"), 0);
    ASSERT_EQ(field.terrainLineCount, 3);
    ExpectLine(field.terrainLines[0], 0, 0, 100, 0, "first");
    EXPECT_EQ(field.terrainLines[0].angle, 0.0f);
    ExpectLine(field.terrainLines[1], 0, 0, 0, 100, "downward");
    EXPECT_EQ(field.terrainLines[1].angle, 1.5707964f);
    ExpectLine(field.terrainLines[2], 10, 20, 30, 40, "blanks before numbers");
    // Records beyond the count are not touched.
    EXPECT_TRUE(IsMark(field.terrainLines[3]));
}

TEST_F(TerrainFileTest, LineRulesOfTheFileFormat) {
    struct Case {
        const char* what;
        const char* bytes;
        int32_t count;
        int32_t last[4];  // numbers of the last record read
    };
    const Case cases[] = {
        {"a blank before a comma repeats the previous numbers", "0,0,100,0\r\n10 ,20,30,40\r\n", 2, {10, 0, 100, 0}},
        {"a blank line repeats the previous segment", "1,2,3,4\r\n\r\n", 2, {1, 2, 3, 4}},
        {"no final line end", "1,2,3,4\r\n5,6,7,8", 2, {5, 6, 7, 8}},
        {"a final line end adds no line", "1,2,3,4\r\n5,6,7,8\r\n", 2, {5, 6, 7, 8}},
        {"an empty file", "", 0, {0, 0, 0, 0}},
        {"an unparsable first line gives zeros", "end\r\n", 1, {0, 0, 0, 0}},
        {"a short line keeps the rest", "7,8,9,10\r\n11\r\n", 2, {11, 8, 9, 10}},
    };
    for (const Case& c : cases) {
        field.terrainLineCount = 5;
        Write("rules.txt", c.bytes);
        ASSERT_EQ(LoadTerrainLines("./rules.txt"), 0) << c.what;
        ASSERT_EQ(field.terrainLineCount, c.count) << c.what;
        if (c.count == 0) continue;
        const TerrainLine& line = field.terrainLines[c.count - 1];
        ExpectLine(line, static_cast<float>(c.last[0]), static_cast<float>(c.last[1]), static_cast<float>(c.last[2]),
                   static_cast<float>(c.last[3]), c.what);
    }
    // A blank line between two segments gives three records, the second a
    // copy of the first.
    Write("blank.txt", "1,2,3,4\r\n\r\n5,6,7,8\r\n");
    ASSERT_EQ(LoadTerrainLines("./blank.txt"), 0);
    ASSERT_EQ(field.terrainLineCount, 3);
    ExpectLine(field.terrainLines[1], 1, 2, 3, 4, "copy");
    EXPECT_EQ(field.terrainLines[1].angle, field.terrainLines[0].angle);
    ExpectLine(field.terrainLines[2], 5, 6, 7, 8, "third");
}

TEST_F(TerrainFileTest, AFileOfMoreThanFiveHundredLinesStopsAtTheTable) {
    std::string bytes;
    for (int i = 0; i < 501; ++i) bytes += std::to_string(i) + ",1," + std::to_string(i + 1) + ",1\r\n";
    Write("long.txt", bytes);
    FillTableWithMarks();
    ASSERT_EQ(LoadTerrainLines("./long.txt"), 0);
    EXPECT_EQ(field.terrainLineCount, kTerrainLineSlots);
    ExpectLine(field.terrainLines[0], 0, 1, 1, 1, "first");
    ExpectLine(field.terrainLines[499], 499, 1, 500, 1, "500th");
}

TEST_F(TerrainFileTest, AMissingFileChangesNothing) {
    FillTableWithMarks();
    field.terrainLineCount = 5;  // the room's preset
    EXPECT_EQ(LoadTerrainLines("./no such file.txt"), -1);
    EXPECT_EQ(field.terrainLineCount, 5);
    for (const TerrainLine& line : field.terrainLines) ASSERT_TRUE(IsMark(line));
}

TEST_F(TerrainFileTest, ANameInCodePage932) {
    // Room files have Japanese names; the game passes them in code page 932.
    Write(reinterpret_cast<const char*>(u8"村.txt"), "0,300,640,300\r\n");
    field.terrainLineCount = 80;
    ASSERT_EQ(LoadTerrainLines("./村.txt"), 0);
    EXPECT_EQ(field.terrainLineCount, 1);
    ExpectLine(field.terrainLines[0], 0, 300, 640, 300, "village");
}
