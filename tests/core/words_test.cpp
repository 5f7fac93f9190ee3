// SPDX-License-Identifier: GPL-3.0-or-later
// Words: the English sentence is filled in place by place, arguments taken as they are.
#include "board/words.h"

#include <gtest/gtest.h>

namespace {

TEST(Words, FillsEachPlaceWithItsArgumentOnce)
{
    struct Case {
        const char* sentence;
        std::vector<std::string> args;
        std::string english;
    } cases[] = {
        {"Opened %1", {"puzzle.qzl"}, "Opened puzzle.qzl"},
        {"%2 then %1", {"a", "b"}, "b then a"},
        {"%1 holds %2", {"%2", "x"}, "%2 holds x"},  // an argument is not read again
        {"100% sure, %3 left", {"a"}, "100% sure, %3 left"},
        {"ends in %", {}, "ends in %"},
    };
    for (const auto& c : cases) {
        gw::Words words{GW_WORDS("Test", c.sentence), c.args};
        EXPECT_EQ(words.english(), c.english) << c.sentence;
    }
    EXPECT_TRUE(gw::Words{}.empty());
}

}  // namespace
