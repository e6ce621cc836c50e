// The bounded string functions the game's fixed text fields rely on.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "compat.h"

namespace {

constexpr char kFill = 'X';
constexpr size_t kGuard = 16;  // bytes behind the destination that must stay untouched

enum class Copy { Strcpy, Strncpy };

struct CopyCase {
    const char* name;
    Copy function;
    size_t size;
    std::string src;
    size_t count;  // strncpy_s only
    int result;
    std::string expected;  // the destination's text afterwards
};

void PrintTo(const CopyCase& k, std::ostream* os) { *os << k.name; }

std::string Repeat(char c, size_t n) { return std::string(n, c); }

class CopyTable : public ::testing::TestWithParam<CopyCase> {};

// After every call: the destination holds the expected text and its
// terminator, every byte behind the terminator is as it was, and nothing
// past the destination's size was written.
TEST_P(CopyTable, WritesTextAndTerminatorOnly) {
    const CopyCase& k = GetParam();
    char buffer[128 + kGuard];
    memset(buffer, kFill, sizeof buffer);
    int r = k.function == Copy::Strcpy ? strcpy_s(buffer, k.size, k.src.c_str())
                                       : strncpy_s(buffer, k.size, k.src.c_str(), k.count);
    EXPECT_EQ(r, k.result);
    ASSERT_LT(k.expected.size(), k.size);
    EXPECT_EQ(std::string(buffer, k.expected.size()), k.expected);
    EXPECT_EQ(buffer[k.expected.size()], '\0');
    for (size_t i = k.expected.size() + 1; i < k.size + kGuard; i++) {
        ASSERT_EQ(buffer[i], kFill) << "byte " << i << " was written";
    }
}

// Code page 932 at run time; "ソ" and "表" end in the byte 0x5C, which a copy
// must move like any other byte.
const std::string kAreaName = "忘却ゾルネ  上層ソ表";

INSTANTIATE_TEST_SUITE_P(
    Compat, CopyTable,
    ::testing::Values(
        CopyCase{"ShortTextLeavesTheRestOfTheField", Copy::Strcpy, 50, "abc", 0, kCompatOk, "abc"},
        CopyCase{"JapaneseTextCopiedByteForByte", Copy::Strcpy, 50, kAreaName, 0, kCompatOk, kAreaName},
        CopyCase{"FortyNineBytesFitFifty", Copy::Strcpy, 50, Repeat('a', 49), 0, kCompatOk, Repeat('a', 49)},
        CopyCase{"FiftyBytesDoNotFitFifty", Copy::Strcpy, 50, Repeat('a', 50), 0, kCompatErange, ""},
        CopyCase{"EmptyText", Copy::Strcpy, 50, "", 0, kCompatOk, ""},
        CopyCase{"SizeOneHoldsOnlyTheTerminator", Copy::Strcpy, 1, "", 0, kCompatOk, ""},
        CopyCase{"SizeOneRejectsOneByte", Copy::Strcpy, 1, "a", 0, kCompatErange, ""},
        CopyCase{"CountBelowLengthCopiesCount", Copy::Strncpy, 50, "abcdef", 3, kCompatOk, "abc"},
        CopyCase{"CountAboveLengthCopiesText", Copy::Strncpy, 50, "abc", 10, kCompatOk, "abc"},
        CopyCase{"CountZeroGivesEmpty", Copy::Strncpy, 50, "abc", 0, kCompatOk, ""},
        CopyCase{"PlateOfSixtyNineBytesFitsSeventy", Copy::Strncpy, 70, Repeat('p', 80), 69, kCompatOk,
                 Repeat('p', 69)},
        CopyCase{"CountOverflowFails", Copy::Strncpy, 4, "abcdef", 5, kCompatErange, ""},
        CopyCase{"CountOfExactlySizeFails", Copy::Strncpy, 4, "abcdef", 4, kCompatErange, ""},
        CopyCase{"TruncateCutsToSizeMinusOne", Copy::Strncpy, 4, "abcdef", kCompatTruncate, kCompatStruncate,
                 "abc"},
        CopyCase{"TruncateOfFittingTextIsOk", Copy::Strncpy, 4, "abc", kCompatTruncate, kCompatOk, "abc"}),
    [](const ::testing::TestParamInfo<CopyCase>& info) { return std::string(info.param.name); });

TEST(Compat, InvalidArgumentsWriteNothingBeyondTheFirstByte) {
    char buffer[8];
    memset(buffer, kFill, sizeof buffer);
    EXPECT_EQ(strcpy_s(nullptr, 8, "a"), kCompatEinval);
    EXPECT_EQ(strcpy_s(buffer, 0, "a"), kCompatEinval);
    EXPECT_EQ(strncpy_s(buffer, 0, "a", 1), kCompatEinval);
    EXPECT_EQ(buffer[0], kFill);  // size 0: not even the first byte
    EXPECT_EQ(strcpy_s(buffer, 8, nullptr), kCompatEinval);
    EXPECT_EQ(buffer[0], '\0');
    EXPECT_EQ(buffer[1], kFill);
    buffer[0] = kFill;
    EXPECT_EQ(strncpy_s(buffer, 8, nullptr, 3), kCompatEinval);
    EXPECT_EQ(buffer[0], '\0');
    EXPECT_EQ(buffer[1], kFill);
}

TEST(Compat, ArrayOverloadsTakeTheArraySize) {
    char field[50];
    memset(field, kFill, sizeof field);
    EXPECT_EQ(strcpy_s(field, "平凡な"), kCompatOk);
    EXPECT_STREQ(field, "平凡な");
    EXPECT_EQ(field[sizeof "平凡な"], kFill);
    EXPECT_EQ(strcpy_s(field, Repeat('z', 50).c_str()), kCompatErange);
    EXPECT_EQ(field[0], '\0');
    char plate[70];
    EXPECT_EQ(strncpy_s(plate, Repeat('q', 100).c_str(), 69), kCompatOk);
    EXPECT_EQ(strlen(plate), 69u);
}

// The terrain reader scans "x1,y1,x2,y2"; a field that does not parse keeps
// its previous value.
TEST(Compat, ScansTerrainLines) {
    int a = 7, b = 7, c = 7, d = 7;
    EXPECT_EQ(sscanf_s("10,-20, 30,40", "%d,%d,%d,%d", &a, &b, &c, &d), 4);
    EXPECT_EQ(a, 10);
    EXPECT_EQ(b, -20);
    EXPECT_EQ(c, 30);
    EXPECT_EQ(d, 40);
    EXPECT_EQ(sscanf_s("5,6", "%d,%d,%d,%d", &a, &b, &c, &d), 2);
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 6);
    EXPECT_EQ(c, 30);
    EXPECT_EQ(d, 40);
    EXPECT_EQ(sscanf_s("", "%d,%d,%d,%d", &a, &b, &c, &d), EOF);
    EXPECT_EQ(sscanf_s("1 ,2", "%d,%d,%d,%d", &a, &b, &c, &d), 1);  // the comma must follow directly
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 6);
}

}  // namespace
