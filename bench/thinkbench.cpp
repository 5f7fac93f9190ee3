// SPDX-License-Identifier: GPL-3.0-or-later
// How long Think holds the window on the public puzzle sets: the product against the
// literal reference, and against the bare file work that its snapshots need.
#include "game/game.h"
#include "puzzlesets.h"
#include "referenceform.h"
#include "referencesolver.h"
#include "snapshot/files.h"
#include "snapshot/rewrittenfile.h"
#include "snapshot/snapshot.h"
#include "support/scriptedplatform.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const char* const kUsage = R"(Usage: gridwinkle-bench [OPTION]...

Imports every puzzle of each set as gridwinkle-cli import does, times the Think command
on it with the product and with the literal reference, and times the floor: the file
work of the product's run alone, done by the product's own file operations in the same
folder (the undo snapshot overwritten once, the trial snapshot rewritten through its
kept handle as often as the run wrote it; the run reads no file). Prints the figures per
set, the last line of each set being "SET <name> speedup_median=<x> floor_ratio_median=<y>".

Options:
  --puzzles DIR     folder of the *.txt puzzle sets (default: the shared puzzle folder)
  --sets A,B,...    only these sets (file names without .txt)
  --dir DIR         where the scratch folder goes (default: the current folder); the
                    snapshot files are written there, so its file system counts
  --repeat N        time the product, the reference and the floor N times per puzzle,
                    keeping the fastest of each (default 3)
  --reference-every N
                    run the reference on every Nth puzzle only (default 1: all)
  --no-reference    time the product and the floor only
)";


// An empty list of sets selects them all. The relative folders are resolved in main() before the
// first puzzle changes the current folder.
struct Options {
    std::string puzzles = GW_PUZZLE_DIR;
    std::vector<std::string> sets;
    std::string dir = ".";
    int repeat = 3;
    int referenceEvery = 1;
    bool reference = true;
};

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// What one puzzle's Think run gave.
struct Run {
    // The times are the fastest of the repeats. A reference of -1 is what report() goes by to
    // leave a puzzle out of the comparison.
    double product = 0, floor = 0, reference = -1;  // seconds; reference -1 when not run
    long calls = 0, writes = 0, reads = 0;
    // agrees stays true when the reference is not run, so it means something only together with a
    // reference time of 0 or more.
    bool valid = false, solved = false, agrees = true;
};

// Writes the board as text, one line per mark and then one per big digit with its visibility
// appended: a shown 5 becomes "51", an empty hidden one "0". referenceBoard() must keep the same
// order and format, since runPuzzle() compares the two strings whole.
std::string productBoard(const gw::Game& game) {
    std::string s;
    for (int m = 0; m < gw::kMarks; ++m) s += std::string(game.board.markText(m)) + '\n';
    for (int k = 0; k < gw::kCells; ++k) s += std::string(game.board.bigText(k)) + (game.board.bigVisible(k) ? "1\n" : "0\n");
    return s;
}

std::string referenceBoard(const gwref::ReferenceForm& form) {
    std::string s;
    for (const auto& mark : form.littleNums1) s += mark.text + '\n';
    for (const auto& big : form.bigNums) s += big.text + (big.visible ? "1\n" : "0\n");
    return s;
}

// The file work of a run with nothing else around it, done as the product does it: the
// undo snapshot overwritten in place once, then the trial snapshot written `trials`
// times through one kept handle, which the end of the run lets go. Both files hold
// `bytes`. A run reads no file: Undo and the trials restore their boards from memory.
double floorTime(const std::string& bytes, long trials) {
    // The file names are relative, so the caller chooses the folder by setting the current one. A
    // failed write gives 0, for which report() enters a ratio of 0 instead of dividing by it.
    const auto start = Clock::now();
    if (!gw::overwriteFile(std::string(gw::kAutosaveFile), bytes).empty()) return 0;
    gw::RewrittenFile trialFile{std::string(gw::kPostulationFile)};
    for (long i = 0; i < trials; ++i)
        if (!trialFile.write(bytes).empty()) return 0;
    trialFile.close();
    return seconds(Clock::now() - start);
}

// The product goes first because the later parts need its results: the floor repeats its number of
// trial writes, and the reference is compared with its board, verdict and counts. Each part works
// in its own scratch folder, and the current folder is left inside the last one used.
Run runPuzzle(const std::string& puzzle, const Options& options, bool withReference, const fs::path& scratch) {
    Run run;
    std::string board, snapshot;
    fs::current_path(scratch / "product");
    for (int i = 0; i < options.repeat; ++i) {
        gw::test::ScriptedPlatform platform;
        // A new game for each repeat makes Think start from the freshly imported puzzle; making it
        // and importing are outside the timed part.
        auto game = std::make_unique<gw::Game>(platform);
        gwpuzzles::importPuzzle(*game, puzzle);
        // Taken before Think alters the board. The floor writes these same bytes for the undo
        // snapshot and for the trial snapshots.
        if (i == 0) snapshot = gw::encodeSnapshot(game->board);
        const auto start = Clock::now();
        const std::string_view result = game->thinkCommand().think->verdict;
        const double took = seconds(Clock::now() - start);
        // The first repeat is taken whatever its time, as the initial 0 would otherwise remain the
        // smallest.
        if (i == 0 || took < run.product) run.product = took;
        const auto& counters = game->solver().counters;
        // Overwritten on each repeat, so the counters, the verdict and the solved flag come from
        // the last one, while the board text comes from the first.
        run.calls = counters.postulateCalls;
        run.writes = counters.postulationWrites;
        run.reads = counters.postulationReads;
        run.valid = result == gw::kValid;
        run.solved = true;
        // Solved means that all big digits are shown, whatever the verdict; report() counts the
        // two separately.
        for (int k = 0; k < gw::kCells; ++k) run.solved = run.solved && game->board.bigVisible(k);
        if (i == 0) board = productBoard(*game);
    }
    fs::current_path(scratch / "floor");
    for (int i = 0; i < options.repeat; ++i) {
        const double took = floorTime(snapshot, run.writes);
        if (i == 0 || took < run.floor) run.floor = took;
    }
    if (withReference) {
        fs::current_path(scratch / "reference");
        for (int i = 0; i < options.repeat; ++i) {
            auto form = std::make_unique<gwref::ReferenceForm>();
            gwref::ReferenceSolver solver(*form);
            gwpuzzles::importPuzzle(*form, puzzle);
            const auto start = Clock::now();
            const std::string result = solver.thinkCommand();
            const double took = seconds(Clock::now() - start);
            if (i == 0 || took < run.reference) run.reference = took;
            // Agreement is settled on the first repeat and takes in the verdict, the final board
            // and the numbers of snapshot writes and reads, but not the number of postulate calls.
            if (i == 0)
                run.agrees = (result == "Valid") == run.valid && referenceBoard(*form) == board &&
                             solver.postulationWrites == run.writes && solver.postulationReads == run.reads;
        }
    }
    return run;
}

// Picks the nearest rank without interpolating: for 10 values and q = 0.9, ceil(9) - 1 = 8 is the
// index of the ninth smallest. The clamps keep the index inside the vector for q = 0 and for
// rounding at the top.
double quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const auto at = std::size_t(std::max(0.0, std::ceil(q * double(v.size())) - 1));
    return v[std::min(at, v.size() - 1)];
}

// The vector is a copy, so sorting it leaves the caller's order alone. {4, 1, 3, 2} gives 2.5.
double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Takes seconds: 0.0015 becomes "1.500 ms".
std::string ms(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f ms", s * 1e3);
    return text;
}

std::string fixed(double x, int digits = 2) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", digits, x);
    return text;
}

// Needs at least one run, because spread() dereferences max_element(). reference and speedup may
// hold fewer entries than the other vectors, or none, which is why their lines are printed under a
// check.
void report(const std::string& name, const std::vector<Run>& runs) {
    std::vector<double> product, reference, floor, calls, writes, reads, speedup, floorRatio;
    int solved = 0, valid = 0, disagree = 0;
    for (const Run& r : runs) {
        product.push_back(r.product);
        floor.push_back(r.floor);
        floorRatio.push_back(r.floor > 0 ? r.product / r.floor : 0);
        calls.push_back(double(r.calls));
        writes.push_back(double(r.writes));
        reads.push_back(double(r.reads));
        solved += r.solved;
        valid += r.valid;
        if (r.reference >= 0) {
            reference.push_back(r.reference);
            // The ratio is taken per puzzle and the median over the ratios afterwards, which is
            // not the same as dividing the two median times.
            speedup.push_back(r.reference / r.product);
            disagree += !r.agrees;
        }
    }
    const auto spread = [](const std::vector<double>& v, auto show) {
        return "median " + show(median(v)) + ", p90 " + show(quantile(v, 0.9)) + ", max " +
               show(*std::max_element(v.begin(), v.end()));
    };
    // An even number of puzzles can give a median between two whole counts: 12.5 keeps its
    // decimal, 12 is shown without one.
    const auto count = [](double x) { return fixed(x, x == std::floor(x) ? 0 : 1); };
    std::cout << "== " << name << ": " << runs.size() << " puzzles, fully solved " << solved << ", Valid " << valid
              << ", Invalid " << runs.size() - std::size_t(valid) << "\n";
    std::cout << "  product   Think   " << spread(product, ms) << "\n";
    if (!reference.empty()) std::cout << "  reference Think   " << spread(reference, ms) << "  (" << reference.size()
                                      << " puzzles)\n";
    std::cout << "  postulate calls   " << spread(calls, count) << "\n";
    std::cout << "  snapshot writes   " << spread(writes, count) << "  (trial snapshots; +1 undo snapshot per run)\n";
    std::cout << "  trial restores    " << spread(reads, count) << "  (from memory; the reference reads its file)\n";
    std::cout << "  floor             " << spread(floor, ms) << "\n";
    std::cout << "  product / floor   " << spread(floorRatio, [](double x) { return fixed(x) + "x"; }) << "\n";
    if (!speedup.empty()) {
        // The worst speed-up is the smallest ratio; below 1 the reference was the faster on that
        // puzzle.
        std::cout << "  speed-up reference / product: median " << fixed(median(speedup), 1) << "x, worst "
                  << fixed(*std::min_element(speedup.begin(), speedup.end()), 1) << "x\n";
        if (disagree) std::cout << "  WARNING: product and reference disagree on " << disagree << " puzzles\n";
    }
    // Ending the line with std::endl flushes it, so a set's figures appear before the next set's
    // long run starts.
    std::cout << "SET " << name << " speedup_median=" << (speedup.empty() ? "n/a" : fixed(median(speedup), 1))
              << " floor_ratio_median=" << fixed(median(floorRatio)) << std::endl;
}

// Empty parts are dropped: "a,,b" gives a and b, and an empty list gives no names, which main()
// reads as all sets.
std::vector<std::string> split(const std::string& list) {
    std::vector<std::string> parts;
    std::stringstream in(list);
    for (std::string part; std::getline(in, part, ',');)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// Gives false for an unknown argument and throws for a missing value or, through std::stoi(), for
// one that is no number; main() answers both with the usage text and status 2.
bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Captures i by reference and moves it on, so the loop does not take the value for the
        // next option.
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::invalid_argument(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--puzzles")
            options.puzzles = value();
        else if (arg == "--sets")
            options.sets = split(value());
        else if (arg == "--dir")
            options.dir = value();
        else if (arg == "--repeat")
            options.repeat = std::max(1, std::stoi(value()));
        else if (arg == "--reference-every")
            options.referenceEvery = std::max(1, std::stoi(value()));
        else if (arg == "--no-reference")
            options.reference = false;
        else
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        if (!parse(argc, argv, options)) {
            std::cerr << kUsage;
            return 2;
        }
    } catch (const std::exception& e) {
        std::cerr << "gridwinkle-bench: " << e.what() << "\n" << kUsage;
        return 2;
    }
    // Names in --sets that match no file are passed over; it is an error only when no set is left.
    std::vector<gwpuzzles::PuzzleSet> sets;
    for (auto& set : gwpuzzles::readPuzzleFolder(options.puzzles))
        if (options.sets.empty() || std::find(options.sets.begin(), options.sets.end(), set.name) != options.sets.end())
            sets.push_back(std::move(set));
    if (sets.empty()) {
        std::cerr << "gridwinkle-bench: no puzzle sets found in " << options.puzzles << "\n";
        return 2;
    }

    const fs::path home = fs::current_path();
    // The path must be absolute because runPuzzle() changes the current folder, which would shift
    // a relative one. The random number keeps runs in the same folder apart.
    const fs::path scratch =
        fs::absolute(options.dir) / ("gridwinkle-bench-" + std::to_string(std::random_device{}()));
    fs::create_directories(scratch / "product");
    fs::create_directories(scratch / "reference");
    fs::create_directories(scratch / "floor");
    std::cout << "scratch folder " << scratch.string() << ", " << options.repeat
              << " runs per puzzle of the product, the reference and the floor\n";

    for (const auto& set : sets) {
        std::vector<Run> runs;
        for (std::size_t i = 0; i < set.puzzles.size(); ++i) {
            // With N = 3 the reference runs on puzzles 0, 3, 6 and so on, counted afresh in each
            // set, so the first puzzle of a set has it unless it is switched off.
            const bool withReference = options.reference && i % std::size_t(options.referenceEvery) == 0;
            runs.push_back(runPuzzle(set.puzzles[i], options, withReference, scratch));
        }
        fs::current_path(home);
        report(set.name, runs);
    }
    // Step out of the scratch folder before deleting it, since some systems refuse to remove a
    // current folder. With the error code a failed removal throws nothing and leaves the exit
    // status at 0.
    fs::current_path(home);
    std::error_code ec;
    fs::remove_all(scratch, ec);
    return 0;
}
