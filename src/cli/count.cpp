// SPDX-License-Identifier: GPL-3.0-or-later
// The count command: each puzzle read as batch reads it, counted by the exact counter
// that Check uses, a window of puzzles at a time shared among the jobs, the lines printed
// in input order.
#include "cli/arguments.h"
#include "cli/commands.h"
#include "formats/puzzletext.h"
#include "snapshot/bytesource.h"
#include "snapshot/messagetext.h"
#include "solver/exactsolver.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <iostream>
#include <memory>
#include <ostream>
#include <thread>

namespace gw {

extern const std::string_view kCountHelp = R"(  count [--jobs N] FILE...
      Counts the solutions of every puzzle of each collection ("-" for standard
      input), up to two, and prints one line per puzzle: its number and "none",
      "one" or "several". A puzzle that carries marks (the marks and sukaku formats)
      is counted with every open cell held to its marks. After each collection a
      summary: how many had one, several and no solution, how many were malformed,
      and the time the counting took. Collections are read as they run, as batch
      reads them. --jobs N counts N puzzles at once (default: one per processor
      core); the lines come in input order all the same.
)";

namespace {

struct CountSummary {
    std::int64_t puzzles = 0;
    std::int64_t one = 0, several = 0, none = 0;
    std::int64_t malformed = 0;
    // Reading stopped at a puzzle longer than any format; a read error is the source's.
    std::optional<ParseError> tooLong;
};

// One puzzle on its way from the text to its line.
struct Item {
    std::int64_t number = 0;
    std::string complaint;  // a malformed puzzle's; empty for a puzzle
    CellDigits allowed{};
    int solutions = 0;
};

// Each placed digit alone; each open cell its marks when the puzzle carries them, else
// any digit.
CellDigits allowedDigits(const Puzzle& puzzle) {
    CellDigits allowed{};
    for (int i = 0; i < kCells; ++i) {
        const std::uint16_t any = puzzle.hasMarks ? puzzle.marks[std::size_t(i)] : std::uint16_t(0x1FF);
        const int digit = puzzle.digit[std::size_t(i)];
        allowed[cellOfReading(i)] = digit ? std::uint16_t(1u << (digit - 1)) : any;
    }
    return allowed;
}

bool readItem(CollectionReader& reader, std::int64_t number, Item& item) {
    const std::vector<TextLine>* lines = reader.next();
    if (!lines) return false;
    item = Item();
    item.number = number;
    Parsed parsed;
    ParseError error;
    if (parsePuzzle(*lines, std::nullopt, parsed, error))
        item.allowed = allowedDigits(parsed.puzzle);
    else
        item.complaint = "malformed: " + error.describe();
    return true;
}

void countItem(Item& item) {
    if (item.complaint.empty()) item.solutions = countSolutions(item.allowed, 2);
}

// Counts the items, spread over `jobs` threads that each take the next one left.
void countAll(std::vector<Item>& items, int jobs) {
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i; (i = next++) < items.size();) countItem(items[i]);
    };
    std::vector<std::thread> threads;
    for (int j = 1; j < jobs && std::size_t(j) < items.size(); ++j) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
}

void print(const Item& item, CountSummary& sum, std::ostream& out) {
    char head[32];
    std::snprintf(head, sizeof head, "%6" PRId64 "  ", item.number);
    ++sum.puzzles;
    if (!item.complaint.empty()) {
        ++sum.malformed;
        out << head << item.complaint << '\n';
        return;
    }
    const char* word = item.solutions == 0 ? "none" : item.solutions == 1 ? "one" : "several";
    ++(item.solutions == 0 ? sum.none : item.solutions == 1 ? sum.one : sum.several);
    out << head << word << '\n';
}

// Counts the solutions of every puzzle read from `source` up to two, `jobs` puzzles at
// once, and writes one line per puzzle in input order and a summary line for the
// collection named `name` to `out`. Memory does not grow with the collection's length.
CountSummary countCollection(std::string_view name, ByteSource& source, std::ostream& out, int jobs) {
    const auto begin = std::chrono::steady_clock::now();
    CountSummary sum;
    CollectionReader reader(source);
    // One puzzle at a time with one job, so that a line follows its puzzle at once; with
    // more, a window of puzzles read ahead, counted, and printed in order.
    const std::size_t window = jobs <= 1 ? 1 : std::size_t(64 * jobs);
    std::vector<Item> items(window);
    for (bool more = true; more;) {
        std::size_t n = 0;
        while (n < window && (more = readItem(reader, sum.puzzles + std::int64_t(n) + 1, items[n]))) ++n;
        if (n == 0) break;
        items.resize(n);
        if (jobs <= 1)
            countItem(items.front());
        else
            countAll(items, jobs);
        for (const Item& item : items) print(item, sum, out);
        items.resize(window);
    }
    sum.tooLong = reader.tooLong();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    char time[48];
    std::snprintf(time, sizeof time, "%.3f ms", ms);
    out << name << ": " << sum.puzzles << (sum.puzzles == 1 ? " puzzle, " : " puzzles, ") << sum.one << " one, "
        << sum.several << " several, " << sum.none << " none";
    if (sum.malformed) out << ", " << sum.malformed << " malformed";
    out << "; " << time << '\n';
    return sum;
}

}  // namespace

int runCount(Invocation& invocation) {
    const Options options = takeOptions(invocation, {.batch = true});
    if (invocation.args.size() < 2 || options.out)
        throw BadInput("usage: gridwinkle-cli " + std::string(invocation.command.usage));
    const int jobs =
        options.jobs.value_or(int(std::clamp(std::thread::hardware_concurrency(), 1u, unsigned(kMostJobs))));
    int status = 0;
    const auto complain = [&](const std::string& error) {
        invocation.out.flush();
        invocation.err << "gridwinkle-cli: " << oneLine(error) << '\n';
        status = 2;
    };
    for (auto file = invocation.args.begin() + 1; file != invocation.args.end(); ++file) {
        std::unique_ptr<ByteSource> source;
        if (*file == "-") {
            source = standardInput(invocation.in);
        } else {
            auto opened = std::make_unique<FileSource>();
            if (const std::string error = opened->open(*file).english(); !error.empty()) {
                complain(error);
                continue;
            }
            source = std::move(opened);
        }
        const std::string name = *file == "-" ? "standard input" : *file;
        const CountSummary sum = countCollection(name, *source, invocation.out, jobs);
        if (!source->error().empty())
            complain(source->error().english() + "; the rest is not read");
        else if (sum.tooLong)
            complain((*file == "-" ? name : quotedPath(name)) + ", " + sum.tooLong->describe() +
                     "; the rest is not read");
    }
    return status;
}

}  // namespace gw
