// The batch run: every puzzle built as import builds it, then the Think command.
#include "game/batchrun.h"

#include "game/game.h"

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace gw {
namespace {

std::string milliseconds(std::int64_t ns) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f ms", double(ns) / 1e6);
    return buf;
}

// The median of Think's times in constant memory: exact for the first many puzzles, then
// each time kept to four significant digits (a few hundred distinct values in practice),
// far finer than the microseconds that are printed.
class Median {
public:
    // The first 65,536 times go to exact_. The next one moves them all, rounded, into rounded_,
    // and from then on exact_ stays empty, so the times are never split between the two. The test
    // on rounded_ is what stops the emptied vector from filling again.
    void add(std::int64_t ns) {
        ++count_;
        if (exact_.size() < kExact && rounded_.empty()) {
            exact_.push_back(ns);
            return;
        }
        if (rounded_.empty())
            for (const std::int64_t t : exact_) ++rounded_[round(t)];
        exact_.clear();
        // clear() alone keeps the capacity; this asks for the memory to be given back.
        exact_.shrink_to_fit();
        ++rounded_[round(ns)];
    }

    bool empty() const { return count_ == 0; }

    // At least one time must have been added, as the even branch would otherwise index before the
    // start. An even count gives the mean of the two middle values in whole nanoseconds: 4 and 7
    // give 5.
    std::int64_t median() {
        if (rounded_.empty()) {
            std::sort(exact_.begin(), exact_.end());
            const std::size_t n = exact_.size();
            return n % 2 ? exact_[n / 2] : (exact_[n / 2 - 1] + exact_[n / 2]) / 2;
        }
        return count_ % 2 ? at(count_ / 2) : (at(count_ / 2 - 1) + at(count_ / 2)) / 2;
    }

private:
    static constexpr std::size_t kExact = 1 << 16;

    static std::int64_t round(std::int64_t ns) {
        std::int64_t step = 1;
        while (ns / step >= 10000) step *= 10;
        // Each time becomes the middle of its step: 1234567 ends with step 1000 and gives 1234000
        // + 500 = 1234500. Below 10000 the step is 1 and the time stays exact.
        return ns / step * step + step / 2;
    }

    // The value at a zero-based rank, as if the times lay sorted: the map runs in ascending order
    // and each count is used up in turn. With 5 held twice and 7 three times, index 3 passes the
    // 5s, becomes 1 and gives 7.
    std::int64_t at(std::int64_t index) const {
        for (const auto& [value, n] : rounded_) {
            if (index < n) return value;
            index -= n;
        }
        return 0;
    }

    std::int64_t count_ = 0;
    std::vector<std::int64_t> exact_;
    std::map<std::int64_t, std::int64_t> rounded_;  // value -> how many
};

}  // namespace

BatchSummary runBatch(std::string_view name, ByteSource& source, Platform& platform, std::ostream& out) {
    BatchSummary sum;
    Median times;
    std::int64_t worstNumber = 0;
    std::int64_t worstNs = 0;
    CollectionReader reader(source);
    while (const std::vector<TextLine>* lines = reader.next()) {
        // Counted before parsing, so a malformed puzzle uses up a number too and the summary's "#"
        // is a place in the whole collection.
        const std::int64_t number = ++sum.puzzles;
        char head[32];
        std::snprintf(head, sizeof head, "%6" PRId64 "  ", number);
        Parsed parsed;
        ParseError error;
        if (!parsePuzzle(*lines, std::nullopt, parsed, error)) {
            ++sum.malformed;
            out << head << "malformed: " << error.describe() << '\n';
            continue;
        }
        Game game(platform);
        {
            // The guard ends with this block, so it covers the building but not Think.
            const Game::UndoSnapshotOff quiet(game);
            buildPuzzle(game, parsed.puzzle);
        }
        game.undoEnabled = false;

        const auto begin = std::chrono::steady_clock::now();
        const std::string_view verdict = game.thinkCommand();
        const std::int64_t ns =
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - begin).count();

        int solvedCells = 0;
        for (int k = 0; k < kCells; ++k) solvedCells += game.board.solved(k);
        // The verdict comes before the cell count: a full board judged invalid counts as invalid,
        // not solved. Each parsed puzzle lands in exactly one of the three counts.
        if (verdict == kInvalid)
            ++sum.invalid;
        else if (solvedCells == kCells)
            ++sum.solved;
        else
            ++sum.stuck;
        // The first run sets the worst even if it took 0 ns, which is why the time is added only
        // afterwards. On a tie the earlier puzzle stays.
        if (times.empty() || ns > worstNs) {
            worstNs = ns;
            worstNumber = number;
        }
        times.add(ns);

        char line[160];
        std::snprintf(line, sizeof line, "%-7s  solved %2d/81  postulate %6ld  ", std::string(verdict).c_str(),
                      solvedCells, game.solver().counters.postulateCalls);
        out << head << line << milliseconds(ns) << '\n';
    }
    sum.tooLong = reader.tooLong();

    out << name << ": " << sum.puzzles << (sum.puzzles == 1 ? " puzzle, " : " puzzles, ") << sum.solved
        << " solved fully, " << sum.stuck << " stuck, " << sum.invalid << " invalid";
    if (sum.malformed) out << ", " << sum.malformed << " malformed";
    // With no puzzle parsed there is no time, and median() must not be called.
    if (times.empty()) {
        out << "; no Think run\n";
    } else {
        out << "; median " << milliseconds(times.median()) << ", worst " << milliseconds(worstNs) << " (#"
            << worstNumber << ")\n";
    }
    return sum;
}

}  // namespace gw
