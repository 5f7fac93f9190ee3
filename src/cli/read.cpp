// SPDX-License-Identifier: GPL-3.0-or-later
// The read command: puzzles read off pictures, each as its line and its unsure cells, or
// as one JSON object; and the picture side of import.
#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/json.h"
#include "cli/picturefile.h"
#include "snapshot/files.h"
#include "snapshot/messagetext.h"

#if GW_HAVE_PICTURES
#include "formats/puzzlewriter.h"
#include "picture/picture.h"
#endif

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>

namespace gw {

// Turns pictures into puzzles, for printing and for import. runRead prints the reading of each
// picture, plain or as JSON, and goes on past one that fails. puzzleOfPicture returns a single
// puzzle and throws on failure, and also on unsure digits unless the caller accepts them. Both
// rely on readPictureFile, and without picture support in the build both end in the same message.
// looksLikePicture needs no such support, as it compares only the first bytes of a file.
extern const std::string_view kReadHelp = R"(  read [--json] PICTURE...
      Reads the puzzle off each picture (PNG or JPEG; a photo, a scan or a
      screenshot, dark ink on light or light on dark) and prints it in the line
      format, then one line per cell whose digit is unsure: its name, "?", the
      likeliest digit and the next likeliest ("r3c7 ? 8 6"). The line holds the
      likeliest digit of an unsure cell too. --json prints one object per picture
      and line instead: "picture", "puzzle", "unsure" (each with "cell", "read",
      "also" and "confidence", from 0 to 1) and "grid", the grid's corners in the
      picture's pixels, clockwise from the top left. Pictures over 100 megapixels
      or under 50 pixels either way are refused. Exit status 0 when every digit is
      sure, 3 when some are unsure, 1 when a file is no picture or holds no grid.
)";

namespace {

#if !GW_HAVE_PICTURES
constexpr std::string_view kNotInBuild = "reading pictures is not available in this build";
#else
// The line format, or the sukaku format when the picture showed pencil marks.
std::string lineOf(const Puzzle& puzzle) {
    if (puzzle.hasMarks) {
        std::string text = writePuzzle(puzzle, Format::Sukaku);
        // Callers put their own ending after the text, and a raw line break inside a JSON string
        // would make the object invalid.
        if (!text.empty() && text.back() == '\n') text.pop_back();
        return text;
    }
    // Every cell starts as a dot and keeps it while its digit is 0. A digit 5 becomes the
    // character '5'.
    std::string line(kCells, '.');
    for (std::size_t i = 0; i < line.size(); ++i)
        if (puzzle.digit[i]) line[i] = char('0' + puzzle.digit[i]);
    return line;
}

void printPlain(const PictureReading& reading, std::ostream& out) {
    out << lineOf(reading.puzzle) << '\n';
    for (const UnsureCell& cell : reading.unsure)
        out << cellLabel(cell.cell) << " ? " << cell.read << ' ' << cell.also << '\n';
}

void printJson(const std::string& name, const PictureReading& reading, std::ostream& out) {
    // The name goes through jsonString because a path may hold quotes or backslashes: a\b.png is
    // written as "a\\b.png".
    out << "{\"picture\": " << jsonString(name) << ", \"puzzle\": \"" << lineOf(reading.puzzle) << "\", \"unsure\": [";
    for (std::size_t i = 0; i < reading.unsure.size(); ++i) {
        const UnsureCell& cell = reading.unsure[i];
        char confidence[16];
        // Two decimals, so 0.873 is written as 0.87. A confidence from 0 to 1 takes four
        // characters and fits the buffer easily.
        std::snprintf(confidence, sizeof confidence, "%.2f", cell.confidence);
        out << (i ? ", " : "") << "{\"cell\": \"" << cellLabel(cell.cell) << "\", \"read\": " << cell.read
            << ", \"also\": " << cell.also << ", \"confidence\": " << confidence << '}';
    }
    out << "], \"grid\": [";
    // Corners are rounded to whole pixels, so an x of 12.6 is written as 13.
    for (std::size_t i = 0; i < reading.corners.size(); ++i)
        out << (i ? ", " : "") << '[' << std::lround(reading.corners[i].x) << ", " << std::lround(reading.corners[i].y)
            << ']';
    out << "]}\n";
}
#endif

}  // namespace

bool looksLikePicture(const std::string& path) {
    // Only a plain file is looked into: opening a pipe or a device could wait forever, and
    // reading from one would take bytes that the puzzle reader needs.
    std::error_code ec;
    // With the error code, a path that is missing or cannot be examined gives false instead of an
    // exception.
    if (!std::filesystem::is_regular_file(pathFromUtf8(path), ec)) return false;
    std::ifstream in(pathFromUtf8(path), std::ios::binary);
    char head[8] = {};
    in.read(head, sizeof head);
    // Cut to the bytes really read, so a file shorter than a signature cannot match it.
    const std::string_view b(head, std::size_t(in.gcount()));
    return b.starts_with("\x89PNG\r\n\x1a\n") || b.starts_with("\xFF\xD8\xFF");
}

Puzzle puzzleOfPicture(const std::string& path, bool acceptUnsure) {
#if GW_HAVE_PICTURES
    const PictureResult result = readPictureFile(path);
    if (!result.reading) throw BadInput(result.error.message);
    const PictureReading& reading = *result.reading;
    // When unsure digits are accepted nothing has to be filled in, as the puzzle already holds the
    // likeliest digit of each.
    if (!reading.unsure.empty() && !acceptUnsure) {
        std::string cells;
        for (const UnsureCell& cell : reading.unsure) {
            // Tested before each cell is added, so the list ends soon after it passes 60 bytes. An
            // entry such as "r3c7 8 or 6" takes 11 bytes and each later one 13 with its comma:
            // five make 63, and a sixth becomes the ellipsis.
            if (cells.size() > 60) {
                cells += ", …";
                break;
            }
            cells += (cells.empty() ? "" : ", ") + cellLabel(cell.cell) + " " + std::to_string(cell.read) + " or " +
                     std::to_string(cell.also);
        }
        // The full number of unsure cells, even when the list was cut short.
        const std::size_t n = reading.unsure.size();
        throw BadInput(quotedPath(path) + " has " + std::to_string(n) + (n == 1 ? " unsure digit (" : " unsure digits (") +
                       cells + "): import it with --accept-unsure to take the likeliest");
    }
    return reading.puzzle;
#else
    (void)path;
    (void)acceptUnsure;
    throw BadInput(std::string(kNotInBuild));
#endif
}

int runRead(Invocation& invocation) {
    // Taken before the arguments are counted, because the loop below treats everything after the
    // first argument as a picture.
    const Options options = takeOptions(invocation, {.json = true});
    if (invocation.args.size() < 2) throw BadInput("usage: gridwinkle-cli " + std::string(invocation.command.usage));
#if GW_HAVE_PICTURES
    int status = 0;
    for (auto name = invocation.args.begin() + 1; name != invocation.args.end(); ++name) {
        const PictureResult result = readPictureFile(*name);
        if (!result.reading) {
            invocation.out.flush();
            invocation.err << "gridwinkle-cli: " << oneLine(result.error.message) << '\n';
            // Overwrites a 3 from an earlier picture, so one that cannot be read decides the exit
            // status.
            status = 1;
            continue;
        }
        // Counts the grids besides the one that was read, so 2 is reported as 3 grids. This is a
        // notice only and leaves the status alone.
        if (const int others = result.reading->otherGrids) {
            invocation.out.flush();
            invocation.err << "gridwinkle-cli: " << quotedPath(*name) << " holds " << others + 1
                           << " grids: the largest is read\n";
        }
        if (options.json)
            printJson(*name, *result.reading, invocation.out);
        else
            printPlain(*result.reading, invocation.out);
        // Replaces nothing but 0, so a failure before this picture keeps its 1.
        if (!result.reading->unsure.empty() && status == 0) status = 3;
    }
    return status;
#else
    (void)options;
    invocation.err << "gridwinkle-cli: " << kNotInBuild << '\n';
    return 1;
#endif
}

}  // namespace gw
