// The story route's input scripts: the rules by which KeyScript writes its
// lines, on which every leg's timing rests.
#include "story_keys.h"

#include <gtest/gtest.h>

#include <string>

TEST(StoryKeysTest, WritesTheLinesTheRunnerReads) {
    const struct {
        const char* what;
        std::string text;
        const char* expected;
    } cases[] = {
        {"an empty script holds nothing from the first pass", KeyScript().Text(), "1 -\n"},
        {"a hold is a line and its release", KeyScript().Hold(3, 10, "right").Text(), "1 -\n3 right\n10 -\n"},
        {"a line at pass 1 replaces the empty start", KeyScript({{1, "left"}, {4, "-"}}).Text(), "1 left\n4 -\n"},
        // The later hold's line at 5 replaces the earlier one's, and its
        // release at 9 lets Z go too; the earlier release stays a line.
        {"a later hold wins where two meet", KeyScript().Hold(5, 40, "z").Hold(5, 9, "left,z").Text(),
         "1 -\n5 left,z\n9 -\n40 -\n"},
        // Presses on 1, 4 and 7, each added to what the lines hold then and
        // let go in the next pass.
        {"taps are laid over the lines", KeyScript({{1, "right"}, {7, "right,z"}, {9, "-"}}).Tap(1, 10, 3).Text(),
         "1 right,x\n2 right\n4 right,x\n5 right\n7 right,z,x\n8 right,z\n9 -\n"},
        {"taps given before the lines are laid over them all the same",
         KeyScript().Tap(1, 10, 3).At(1, "right").At(7, "right,z").At(9, "-").Text(),
         "1 right,x\n2 right\n4 right,x\n5 right\n7 right,z,x\n8 right,z\n9 -\n"},
        {"a tap of another button with nothing held", KeyScript().Tap(2, 7, 2, "z").Text(),
         "1 -\n2 z\n3 -\n4 z\n5 -\n6 z\n7 -\n"},
        {"a tap of a button already held adds nothing", KeyScript().Hold(2, 6, "left,x").Tap(3, 4, 1).Text(),
         "1 -\n2 left,x\n3 left,x\n4 left,x\n6 -\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text, c.expected) << c.what;
}
