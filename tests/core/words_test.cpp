// SPDX-License-Identifier: GPL-3.0-or-later
// Words: the English sentence is filled in place by place, arguments taken as they are.
#include "board/words.h"

#include <gtest/gtest.h>

namespace {

TEST(Words, FillsEachPlaceWithItsArgumentOnce)
{
    // A percent sign that begins no place, and a place numbered beyond the arguments given, must
    // stay in the text: with one argument, both "100% sure" and "%3" come out unchanged.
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
        gw::Words words{GW_WORDS("Test", c.sentence), {c.args.begin(), c.args.end()}};
        EXPECT_EQ(words.english(), c.english) << c.sentence;
    }
    EXPECT_TRUE(gw::Words{}.empty());
}

TEST(Words, NestedSentencesAndCountsSayTheirEnglish)
{
    const gw::Words row{GW_WORDS("Test", "row %1"), {"3"}};
    // The inner sentence becomes "5 and 7" and fills %2, so list reads "2, 5 and 7" before it is
    // nested in turn.
    const gw::Words list{GW_WORDS("Test", "%1, %2"), {"2", gw::Words{GW_WORDS("Test", "%1 and %2"), {"5", "7"}}}};
    EXPECT_EQ((gw::Words{GW_WORDS("Test", "%1 holds %2"), {row, list}}.english()), "row 3 holds 2, 5 and 7");
    // Text that looks like a place stays literal even beside a nested sentence.
    EXPECT_EQ((gw::Words{GW_WORDS("Test", "%1 %2"), {"%1", row}}.english()), "%1 row 3");

    const gw::Sentence marks = GW_COUNTED("Test", "%n marks, 100%", "%n mark, 100%");
    // Of these counts, 1 selects the second form; 0 and 12 take the first, with the count
    // replacing %n.
    EXPECT_EQ(gw::Words::counted(marks, 1).english(), "1 mark, 100%");
    EXPECT_EQ(gw::Words::counted(marks, 0).english(), "0 marks, 100%");
    EXPECT_EQ(gw::Words::counted(marks, 12).english(), "12 marks, 100%");

    EXPECT_FALSE(gw::Words{"r1c1"}.empty());
    EXPECT_TRUE(gw::Words{""}.empty());
}

}  // namespace
