// SPDX-License-Identifier: GPL-3.0-or-later
// The batch run: every puzzle built as import builds it, then Think on it, on as many
// threads as asked, with the lines printed in input order.
#include "cli/batchrun.h"

#include "formats/puzzle.h"
#include "formats/puzzlewriter.h"
#include "solver/solver.h"
#include "solver/solverhost.h"

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <map>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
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
    void add(std::int64_t ns) {
        ++count_;
        if (exact_.size() < kExact && rounded_.empty()) {
            exact_.push_back(ns);
            return;
        }
        if (rounded_.empty())
            for (const std::int64_t t : exact_) ++rounded_[round(t)];
        exact_.clear();
        exact_.shrink_to_fit();
        ++rounded_[round(ns)];
    }

    bool empty() const { return count_ == 0; }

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
        return ns / step * step + step / 2;
    }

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

// One puzzle on its way from the text to its line.
struct Item {
    std::int64_t number = 0;
    bool malformed = false;
    std::string complaint;  // for a malformed puzzle
    Puzzle puzzle;          // as read, then the final board
    std::string_view verdict;
    int solvedCells = 0;
    long postulates = 0;
    std::int64_t ns = 0;  // Think's own time
    bool done = false;
};

// Builds the puzzle on a starting board of its own, as import does, and runs Think on it
// with its trials in memory; the board is left in `item.puzzle`.
void think(Item& item) {
    Board board;
    board.restore(boardOfPuzzle(item.puzzle));
    QuietSolverHost host;
    Solver solver(board, host);
    const auto begin = std::chrono::steady_clock::now();
    item.verdict = solver.think();
    item.ns = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - begin).count();
    for (int k = 0; k < kCells; ++k) item.solvedCells += board.solved(k);
    item.postulates = solver.counters.postulateCalls;
    item.puzzle = puzzleOfBoard(board);
}

// Prints the items in input order and keeps the summary.
class Report {
public:
    Report(std::ostream& out, const BatchOptions& options) : out_(out), options_(options) {}

    void print(const Item& item) {
        char head[32];
        std::snprintf(head, sizeof head, "%6" PRId64 "  ", item.number);
        ++sum.puzzles;
        if (item.malformed) {
            ++sum.malformed;
            out_ << head << "malformed: " << item.complaint << '\n';
            if (options_.boards) *options_.boards << "# puzzle " << item.number << " is malformed\n";
            return;
        }
        if (item.verdict == kInvalid)
            ++sum.invalid;
        else if (item.solvedCells == kCells)
            ++sum.solved;
        else
            ++sum.stuck;
        if (times_.empty() || item.ns > worstNs_) {
            worstNs_ = item.ns;
            worstNumber_ = item.number;
        }
        times_.add(item.ns);

        char line[160];
        std::snprintf(line, sizeof line, "%-7s  solved %2d/81  postulate %6ld  ", std::string(item.verdict).c_str(),
                      item.solvedCells, item.postulates);
        out_ << head << line << milliseconds(item.ns) << '\n';
        if (options_.boards) {
            // Blank lines keep multi-line boards apart, as a collection separates them.
            const bool multiLine = options_.boardFormat == Format::Grid || options_.boardFormat == Format::Marks;
            if (multiLine && sum.puzzles > 1) *options_.boards << '\n';
            *options_.boards << writePuzzle(item.puzzle, options_.boardFormat);
        }
    }

    void finish(std::string_view name) {
        out_ << name << ": " << sum.puzzles << (sum.puzzles == 1 ? " puzzle, " : " puzzles, ") << sum.solved
             << " solved fully, " << sum.stuck << " stuck, " << sum.invalid << " invalid";
        if (sum.malformed) out_ << ", " << sum.malformed << " malformed";
        if (times_.empty()) {
            out_ << "; no Think run\n";
        } else {
            out_ << "; median " << milliseconds(times_.median()) << ", worst " << milliseconds(worstNs_) << " (#"
                 << worstNumber_ << ")\n";
        }
    }

    BatchSummary sum;

private:
    std::ostream& out_;
    const BatchOptions& options_;
    Median times_;
    std::int64_t worstNumber_ = 0;
    std::int64_t worstNs_ = 0;
};

// Reads the next puzzle into `item`; false at the end of the collection.
bool readItem(CollectionReader& reader, std::int64_t number, Item& item) {
    const std::vector<TextLine>* lines = reader.next();
    if (!lines) return false;
    item = Item();
    item.number = number;
    Parsed parsed;
    ParseError error;
    if (parsePuzzle(*lines, std::nullopt, parsed, error)) {
        item.puzzle = parsed.puzzle;
    } else {
        item.malformed = true;
        item.complaint = error.describe();
        item.done = true;
    }
    return true;
}

// Threads take puzzles in input order from a window of slots that the reading thread
// fills and, in order, prints and frees again; the window bounds memory however slow
// one puzzle is.
class Pool {
public:
    explicit Pool(int jobs) : slots_(std::size_t(64 * jobs)) {
        for (int i = 0; i < jobs; ++i) threads_.emplace_back([this] { work(); });
    }

    ~Pool() {
        {
            const std::lock_guard lock(mutex_);
            closing_ = true;
        }
        wanted_.notify_all();
        for (std::thread& t : threads_) t.join();
    }

    std::size_t size() const { return slots_.size(); }
    Item& slot(std::int64_t number) { return slots_[std::size_t(number) % slots_.size()]; }

    // Hands the item in its slot to the threads, unless it needs no work.
    void start(std::int64_t number) {
        {
            const std::lock_guard lock(mutex_);
            if (slot(number).done) return;
            queue_.push_back(number);
        }
        wanted_.notify_one();
    }

    // Waits until the item in its slot is done.
    void wait(std::int64_t number) {
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [&] { return slot(number).done; });
    }

private:
    void work() {
        for (;;) {
            std::int64_t number = 0;
            {
                std::unique_lock lock(mutex_);
                wanted_.wait(lock, [&] { return closing_ || !queue_.empty(); });
                if (queue_.empty()) return;
                number = queue_.front();
                queue_.pop_front();
            }
            // The slot is this thread's alone until it is marked done.
            Item& item = slot(number);
            think(item);
            {
                const std::lock_guard lock(mutex_);
                item.done = true;
            }
            finished_.notify_all();
        }
    }

    std::vector<Item> slots_;
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wanted_, finished_;
    std::deque<std::int64_t> queue_;
    bool closing_ = false;
};

}  // namespace

BatchSummary runCollection(std::string_view name, ByteSource& source, std::ostream& out, const BatchOptions& options) {
    Report report(out, options);
    CollectionReader reader(source);
    if (options.jobs <= 1) {
        Item item;
        for (std::int64_t number = 1; readItem(reader, number, item); ++number) {
            if (!item.done) think(item);
            report.print(item);
        }
    } else {
        Pool pool(options.jobs);
        std::int64_t read = 0, printed = 0;  // items read, and printed, so far
        for (bool more = true; more || printed < read;) {
            // Read ahead while the window has room, then print the oldest item once it is done.
            while (more && read - printed < std::int64_t(pool.size())) {
                more = readItem(reader, read + 1, pool.slot(read + 1));
                if (more) pool.start(++read);
            }
            if (printed < read) {
                pool.wait(printed + 1);
                report.print(pool.slot(++printed));
            }
        }
    }
    report.sum.tooLong = reader.tooLong();
    report.finish(name);
    return report.sum;
}

}  // namespace gw
