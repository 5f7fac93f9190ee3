// SPDX-License-Identifier: GPL-3.0-or-later
// gridwinkle-cli read and import of pictures end to end: the line and the unsure cells,
// --json, exit statuses 0, 3 and 1 across several pictures, and import refusing unsure
// digits unless told to take the likeliest.
#include "cli/cli.h"
#include "support.h"

#include <gtest/gtest.h>

// GCC 12 warns of an uninitialised member deep inside <regex> when it inlines it with
// the sanitizers on; the warning is about the library, not this test.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <regex>
#include <sstream>

namespace gw {
namespace {

using picture_test::expectedPuzzles;
using picture_test::picturePath;
using test::readBytes;
using test::writeBytes;

// Files the tests name without a folder, such as out.qzl, land in the scratch folder, so one
// test's output cannot stand in for another's. The committed pictures are given by picturePath
// instead.
class ReadCli : public test::InScratchFolder {
protected:
    // Returns the exit status and leaves in out and err what this one call wrote. Both are emptied
    // first, so a test must check or copy what it needs before it calls run again. Standard input
    // is empty.
    int run(std::vector<std::string> args) {
        std::istringstream in;
        out.str({});
        err.str({});
        return runCli(args, in, out, err);
    }
    // Splits standard output alone; complaints in err are not seen here. The newline that ends the
    // last line adds no empty entry, so the size is the number of lines printed.
    std::vector<std::string> lines() const {
        std::vector<std::string> said;
        std::istringstream text(out.str());
        for (std::string line; std::getline(text, line);) said.push_back(line);
        return said;
    }
    std::ostringstream out, err;
};

TEST_F(ReadCli, PrintsThePuzzleThenEachUnsureCell) {
    const auto expected = expectedPuzzles();
    ASSERT_EQ(run({"read", picturePath("clean-dejavu.png")}), 0) << err.str();
    EXPECT_EQ(out.str(), expected.at("clean-dejavu.png") + "\n");
    EXPECT_EQ(err.str(), "");

    // Status 3 means the picture was read but some cells are unsure; the puzzle is printed all the
    // same.
    ASSERT_EQ(run({"read", picturePath("smudged-dejavu.png")}), 3) << err.str();
    const auto said = lines();
    // One line for the puzzle and seven for its unsure cells, the same seven that import counts
    // when it refuses this picture.
    ASSERT_EQ(said.size(), 8u);
    EXPECT_TRUE(std::regex_match(said[0], std::regex("[1-9.]{81}")));
    for (std::size_t i = 1; i < said.size(); ++i) {
        std::smatch m;
        // An assertion, not an expectation, since the groups of m are used below and would be
        // empty without a match.
        ASSERT_TRUE(std::regex_match(said[i], m, std::regex("r([1-9])c([1-9]) \\? ([1-9]) ([1-9])"))) << said[i];
        // Rows and columns are printed from 1 and the line is indexed from 0: r2c3 is (2 - 1) * 9
        // + (3 - 1) = 11.
        const std::size_t cell = std::size_t(std::stoi(m[1]) - 1) * 9 + std::size_t(std::stoi(m[2]) - 1);
        EXPECT_EQ(said[0][cell], m[3].str()[0]) << "the line holds the likeliest reading";
        EXPECT_NE(m[3], m[4]);
    }
}

TEST_F(ReadCli, JsonIsOneObjectPerPicture) {
    const std::string clean = picturePath("clean-dejavu.png");
    // The first picture has no unsure cell, yet the status is 3: one unsure picture decides it for
    // the whole run.
    ASSERT_EQ(run({"read", "--json", clean, picturePath("smudged-dejavu.png")}), 3) << err.str();
    const auto said = lines();
    ASSERT_EQ(said.size(), 2u);
    // The dots in the path are escaped to match only themselves. The grid's corners are whole
    // pixels, clockwise from the top left, and each may fall anywhere in a small range, as the
    // outline found lies a little outside the printed lines.
    EXPECT_TRUE(std::regex_match(said[0], std::regex("\\{\"picture\": \"" + std::regex_replace(clean, std::regex("[.]"), "\\.") +
                                                     "\", \"puzzle\": \"" + expectedPuzzles().at("clean-dejavu.png") +
                                                     "\", \"unsure\": \\[\\], \"grid\": \\[\\[7[3-9], 7[3-9]\\], "
                                                     "\\[56[0-9], 7[3-9]\\], \\[56[0-9], 56[0-9]\\], \\[7[3-9], 56[0-9]\\]\\]\\}")))
        << said[0];
    // The confidence has two decimals and stays below one, so 0.87 matches and 1.00 does not.
    const std::string unsure = "\\{\"cell\": \"r[1-9]c[1-9]\", \"read\": [1-9], \"also\": [1-9], \"confidence\": 0\\.[0-9]{2}\\}";
    EXPECT_TRUE(std::regex_match(said[1], std::regex(".*\"unsure\": \\[" + unsure + "(, " + unsure + ")*\\], \"grid\": .*")))
        << said[1];
}

TEST_F(ReadCli, NamesAreUtf8AndEscapedInJson) {
    // Needed by the Windows case, where the backslash in the name separates folder and file.
    std::filesystem::create_directory("sub");
    const struct {
        std::string name, json;
    } cases[] = {
        // Not ASCII: the name is found as given (on Windows, through the wide file API)
        // and printed as given.
        {"puzzle ü 数独.png", "puzzle ü 数独.png"},
#ifdef _WIN32
        // Windows' separator, which is the JSON escape character.
        {"sub\\ü.png", R"(sub\\ü.png)"},
#else
        {"a \"quoted\"\\name.png", R"(a \"quoted\"\\name.png)"},
#endif
    };
    const std::string picture = readBytes(picturePath("clean-dejavu.png"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(pathFromUtf8(c.name), picture);
        ASSERT_EQ(run({"read", "--json", c.name}), 0) << err.str();
        // Only the start of the object is compared, up to the quote that opens the puzzle: this
        // test is about the name.
        const std::string start = std::string(R"({"picture": ")") + c.json + R"(", "puzzle": ")";
        EXPECT_EQ(out.str().rfind(start, 0), 0u) << out.str();
    }
}

TEST_F(ReadCli, AFileThatFailsExitsOneAndTheOthersAreStillRead) {
    writeBytes("notes.txt", "53..7....\n");
    // Two failures surround the good picture and a missing file comes last, so stopping at the
    // first failure would show up in both streams.
    ASSERT_EQ(run({"read", "notes.txt", picturePath("clean-dejavu.png"), picturePath("no-grid.png"), "gone.png"}), 1);
    EXPECT_EQ(out.str(), expectedPuzzles().at("clean-dejavu.png") + "\n");
    std::istringstream complaints(err.str());
    std::vector<std::string> said;
    for (std::string line; std::getline(complaints, line);) said.push_back(line);
    // Three complaints for four names, in the order given; the picture that reads adds none.
    ASSERT_EQ(said.size(), 3u) << err.str();
    EXPECT_EQ(said[0], "gridwinkle-cli: \"notes.txt\" is not a picture (PNG or JPEG)");
    EXPECT_EQ(said[1], "gridwinkle-cli: no grid found in \"" + picturePath("no-grid.png") + "\"");
    // Only the start is compared, leaving the reason after the colon open.
    EXPECT_EQ(said[2].rfind("gridwinkle-cli: cannot open \"gone.png\": ", 0), 0u) << said[2];
}

TEST_F(ReadCli, BadCommandLinesAreRefusedAsEverywhere) {
    EXPECT_EQ(run({"read"}), 2);
    EXPECT_EQ(err.str(), "gridwinkle-cli: usage: gridwinkle-cli read [--json] PICTURE...\n");
    // A misspelt option is refused by name, not taken for a picture to open, which would give
    // status 1.
    EXPECT_EQ(run({"read", "--jsn", "x.png"}), 2);
    EXPECT_EQ(err.str(), "gridwinkle-cli: unknown option '--jsn' for read (see gridwinkle-cli --help)\n");
    // An option of read is not one of import.
    EXPECT_EQ(run({"import", "--json", "x.png", "out.qzl"}), 2);
}

TEST_F(ReadCli, ImportTakesAPictureAsItTakesItsText) {
    ASSERT_EQ(run({"import", expectedPuzzles().at("photo-liberation.jpg"), "typed.qzl"}), 0) << err.str();
    // One of the photo's 1s is unsure to the model; its likeliest reading is right.
    ASSERT_EQ(run({"import", "--accept-unsure", picturePath("photo-liberation.jpg"), "seen.qzl"}), 0) << err.str();
    // Equal byte for byte, so a saved puzzle must not differ by whether it was typed or read from
    // a picture.
    EXPECT_EQ(readBytes("seen.qzl"), readBytes("typed.qzl"));
}

TEST_F(ReadCli, ImportRefusesUnsureDigitsUnlessTold) {
    const std::string smudged = picturePath("smudged-dejavu.png");
    // Where read prints the puzzle and returns 3, import returns 2 and writes nothing.
    ASSERT_EQ(run({"import", smudged, "out.qzl"}), 2);
    EXPECT_TRUE(std::regex_match(err.str(), std::regex("gridwinkle-cli: \".*smudged-dejavu\\.png\" has 7 unsure "
                                                       "digits \\(r[1-9]c[1-9] [1-9] or [1-9].*\\): import it with "
                                                       "--accept-unsure to take the likeliest\n")))
        << err.str();
    EXPECT_FALSE(std::filesystem::exists("out.qzl"));

    ASSERT_EQ(run({"read", smudged}), 3);
    // Copied now, because the next run empties out.
    const std::string likeliest = lines().at(0);
    ASSERT_EQ(run({"import", "--accept-unsure", smudged, "out.qzl"}), 0) << err.str();
    ASSERT_EQ(run({"import", likeliest, "typed.qzl"}), 0) << err.str();
    EXPECT_EQ(readBytes("out.qzl"), readBytes("typed.qzl"));

    // A new file name, since out.qzl exists by now and would hide whether this failed import wrote
    // anything.
    ASSERT_EQ(run({"import", picturePath("no-grid.png"), "out2.qzl"}), 2);
    EXPECT_EQ(err.str(), "gridwinkle-cli: no grid found in \"" + picturePath("no-grid.png") + "\"\n");
    EXPECT_FALSE(std::filesystem::exists("out2.qzl"));
}

// A page with a smaller grid beside the puzzle: the largest is read, and stderr says so;
// a screenshot with pencil marks comes out in the sukaku format, plain and in JSON, and
// import takes its marks.
TEST_F(ReadCli, SaysWhichGridAndGivesMarksAsSukaku) {
    const std::string page = picturePath("page-000-850x1100-LiberationSerif-Regular.png");
    const int status = run({"read", page});
    // Whether a cell of this page is unsure is left open; the digits themselves must be right
    // either way.
    EXPECT_TRUE(status == 0 || status == 3) << err.str();
    // The count includes the grid that was read: one other grid makes two. The note goes to
    // stderr, so the puzzle line stays alone on standard output.
    EXPECT_EQ(err.str(), "gridwinkle-cli: \"" + page + "\" holds 2 grids: the largest is read\n");
    EXPECT_EQ(lines().at(0), expectedPuzzles().at("page-000-850x1100-LiberationSerif-Regular.png"));

    const std::string shot = picturePath("screenshot-marks-100.png");
    ASSERT_EQ(run({"read", shot}), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    const std::string sukaku = lines().at(0);
    // Nine characters for each of the 81 cells, 81 * 9 = 729, with digit d of a cell at place d or
    // a dot there.
    ASSERT_EQ(sukaku.size(), 729u);
    // The first three cells: 5 alone, 3 alone, then the marks 1, 2 and 4.
    EXPECT_EQ(sukaku.substr(0, 27), "....5......3......12.4.....");
    ASSERT_EQ(run({"read", "--json", shot}), 0) << err.str();
    EXPECT_NE(out.str().find("\"puzzle\": \"" + sukaku + "\""), std::string::npos) << out.str();

    // Exporting the saved file must give back the very text that read printed, which shows that
    // the marks survive being saved and loaded.
    ASSERT_EQ(run({"import", shot, "marks.qzl"}), 0) << err.str();
    ASSERT_EQ(run({"export", "--format", "sukaku", "marks.qzl"}), 0) << err.str();
    EXPECT_EQ(lines().at(0), sukaku);
}

}  // namespace
}  // namespace gw

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
