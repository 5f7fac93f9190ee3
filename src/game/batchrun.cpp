// The batch run: every puzzle built as import builds it, then the Think command.
#include "game/batchrun.h"

#include "formats/puzzletext.h"
#include "game/game.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace gw {
namespace {

std::string milliseconds(double ms) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f ms", ms);
    return buf;
}

}  // namespace

BatchSummary runBatch(std::string_view name, std::string_view text, Platform& platform, std::ostream& out) {
    BatchSummary sum;
    std::vector<double> times;
    int worstNumber = 0;
    double worstMs = 0;
    const auto puzzles = splitCollection(text);
    for (const auto& lines : puzzles) {
        const int number = ++sum.puzzles;
        char head[32];
        std::snprintf(head, sizeof head, "%6d  ", number);
        Parsed parsed;
        ParseError error;
        if (!parsePuzzle(lines, std::nullopt, parsed, error)) {
            ++sum.malformed;
            out << head << "malformed: " << error.describe() << '\n';
            continue;
        }
        Game game(platform);
        {
            const Game::UndoSnapshotOff quiet(game);
            buildPuzzle(game, parsed.puzzle);
        }
        game.undoEnabled = false;

        const auto begin = std::chrono::steady_clock::now();
        const std::string_view verdict = game.thinkCommand();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();

        int solvedCells = 0;
        for (int k = 0; k < kCells; ++k) solvedCells += game.board.solved(k);
        if (verdict == kInvalid)
            ++sum.invalid;
        else if (solvedCells == kCells)
            ++sum.solved;
        else
            ++sum.stuck;
        if (times.empty() || ms > worstMs) {
            worstMs = ms;
            worstNumber = number;
        }
        times.push_back(ms);

        char line[160];
        std::snprintf(line, sizeof line, "%-7s  solved %2d/81  postulate %6ld  ", std::string(verdict).c_str(),
                      solvedCells, game.solver().counters.postulateCalls);
        out << head << line << milliseconds(ms) << '\n';
    }

    out << name << ": " << sum.puzzles << (sum.puzzles == 1 ? " puzzle, " : " puzzles, ") << sum.solved
        << " solved fully, " << sum.stuck << " stuck, " << sum.invalid << " invalid";
    if (sum.malformed) out << ", " << sum.malformed << " malformed";
    if (times.empty()) {
        out << "; no Think run\n";
    } else {
        std::sort(times.begin(), times.end());
        const std::size_t n = times.size();
        const double median = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
        out << "; median " << milliseconds(median) << ", worst " << milliseconds(worstMs) << " (#" << worstNumber
            << ")\n";
    }
    return sum;
}

}  // namespace gw
