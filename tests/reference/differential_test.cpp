// SPDX-License-Identifier: GPL-3.0-or-later
// Holds the product's Think to the literal reference: the same board in both, each in a
// folder of its own, must end in the same marks, digits, result and snapshot files.
#include "game/game.h"
#include "puzzlesets.h"
#include "referenceform.h"
#include "referencesolver.h"
#include "support/scriptedplatform.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

const std::string kPuzzleDir = GW_PUZZLE_DIR;

using gw::test::ScriptedPlatform;

std::optional<std::string> readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// What one side shows after a Think run: the board, the window's state, the counts of
// trial snapshots, and the two files that the run leaves in its folder.
struct Outcome {
    std::array<std::string, 729> markText;
    std::array<bool, 729> markVisible{};
    std::array<std::string, 81> bigText;
    std::array<bool, 81> bigVisible{};
    std::string boardBeforeThink;  // the board as loaded or imported, in the same terms
    std::string result;
    int messages = 0, repaints = 0, thinking = 0, postulating = 0;
    bool undoEnabled = false, label1Visible = false, label1Opaque = false, label2Visible = false;
    long postulateCalls = 0, postulationWrites = 0, postulationReads = 0;
    std::optional<std::string> autosave, postulation;
};

std::string boardLine(const Outcome& o) {
    std::string s;
    for (int m = 0; m < 729; ++m) s += o.markText[m] + (o.markVisible[m] ? "|" : "/");
    for (int k = 0; k < 81; ++k) s += o.bigText[k] + (o.bigVisible[k] ? "#" : "_");
    return s;
}

std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (const char c : s) {
        if (c >= 0x20 && c < 0x7F) {
            out += c;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", unsigned(static_cast<unsigned char>(c)));
            out += hex;
        }
    }
    return out + "\"";
}

std::string fileDifference(const char* name, const std::optional<std::string>& p, const std::optional<std::string>& r) {
    if (p == r) return {};
    if (!p || !r) return std::string(name) + (p ? " written by the product only\n" : " written by the reference only\n");
    std::size_t at = 0;
    while (at < p->size() && at < r->size() && (*p)[at] == (*r)[at]) ++at;
    const int line = int(std::count(p->begin(), p->begin() + std::ptrdiff_t(at), '\n')) + 1;
    return std::string(name) + " differs at byte " + std::to_string(at) + " (line " + std::to_string(line) +
           "), sizes " + std::to_string(p->size()) + " and " + std::to_string(r->size()) + "\n";
}

// Every difference between the two outcomes, one per line; empty when they agree.
std::string differences(const Outcome& p, const Outcome& r) {
    std::ostringstream out;
    if (p.boardBeforeThink != r.boardBeforeThink) out << "the boards differ before Think\n";
    int shown = 0;
    for (int m = 0; m < 729 && shown < 8; ++m) {
        if (p.markText[m] != r.markText[m] || p.markVisible[m] != r.markVisible[m]) {
            out << "mark " << m << ": product " << quoted(p.markText[m]) << (p.markVisible[m] ? " shown" : " hidden")
                << ", reference " << quoted(r.markText[m]) << (r.markVisible[m] ? " shown" : " hidden") << "\n";
            ++shown;
        }
    }
    for (int k = 0; k < 81 && shown < 8; ++k) {
        if (p.bigText[k] != r.bigText[k] || p.bigVisible[k] != r.bigVisible[k]) {
            out << "big digit " << k << ": product " << quoted(p.bigText[k]) << (p.bigVisible[k] ? " shown" : " hidden")
                << ", reference " << quoted(r.bigText[k]) << (r.bigVisible[k] ? " shown" : " hidden") << "\n";
            ++shown;
        }
    }
    const auto field = [&](const char* name, auto a, auto b) {
        if (a != b) out << name << ": product " << a << ", reference " << b << "\n";
    };
    field("result", p.result, r.result);
    field("messages", p.messages, r.messages);
    field("repaints", p.repaints, r.repaints);
    field("thinking", p.thinking, r.thinking);
    field("postulating", p.postulating, r.postulating);
    field("undo enabled", p.undoEnabled, r.undoEnabled);
    field("Label1 shown", p.label1Visible, r.label1Visible);
    field("Label1 opaque", p.label1Opaque, r.label1Opaque);
    field("Label2 shown", p.label2Visible, r.label2Visible);
    field("postulate calls", p.postulateCalls, r.postulateCalls);
    field("postulation writes", p.postulationWrites, r.postulationWrites);
    field("postulation reads", p.postulationReads, r.postulationReads);
    out << fileDifference("autosave.qzl", p.autosave, r.autosave);
    out << fileDifference("postulation.qzl", p.postulation, r.postulation);
    return out.str();
}

// One board as a snapshot file describes it: mark texts, big digit texts, shown digits.
struct StartBoard {
    std::array<std::string, 729> mark;
    std::array<std::string, 81> big;
    std::array<bool, 81> shown{};

    std::string encode() const {
        std::string out;
        for (const std::string& text : mark) out += (text.empty() ? " " : text) + "\r\n";
        for (int k = 0; k < 81; ++k) out += (big[k].empty() ? " " : big[k]) + (shown[k] ? "1" : "0") + "\r\n";
        return out;
    }
};

std::string digit(int d) { return std::string(1, char('0' + d)); }

// Texts that only a file can give a mark: never empty, never a line end.
const std::vector<std::string> kOddMarkTexts = {"x", "12", "  ", "0", "9 ", " 5", "\t", "\xC3\xA9", "10", "-", "five"};
const std::vector<std::string> kOddBigTexts = {"0", "x", "-", "\xC3", "a"};

class Dice {
public:
    explicit Dice(std::uint32_t seed) : rng_(seed) {}
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
    int upTo(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    double between(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
    template <typename T>
    const T& pick(const std::vector<T>& v) { return v[std::size_t(upTo(int(v.size())))]; }

private:
    std::mt19937 rng_;
};

// A present mark's text: mostly its own digit, now and then another digit or an odd text.
std::string markText(Dice& dice, int d, double odd) {
    if (!dice.chance(odd)) return digit(d);
    return dice.chance(0.3) ? digit(1 + dice.upTo(9)) : dice.pick(kOddMarkTexts);
}

// A hidden big digit keeps what an earlier placement left, if anything.
std::string hiddenBig(Dice& dice) {
    if (dice.chance(0.6)) return {};
    return dice.chance(0.9) ? digit(1 + dice.upTo(9)) : dice.pick(kOddBigTexts);
}

// Anything goes: dense or sparse marks, solved cells with any digit (repeats included) or
// an odd one, hidden digits with texts, unusual mark texts.
StartBoard anyBoard(Dice& dice) {
    StartBoard b;
    const double density = dice.between(0.1, 0.95), solved = dice.between(0.0, 0.5), odd = dice.between(0.0, 0.2);
    for (int k = 0; k < 81; ++k) {
        b.shown[k] = dice.chance(solved);
        b.big[k] = b.shown[k] ? (dice.chance(0.95) ? digit(1 + dice.upTo(9)) : dice.pick(kOddBigTexts)) : hiddenBig(dice);
        for (int d = 1; d <= 9; ++d)
            if (dice.chance(density)) b.mark[std::size_t(9 * k + d - 1)] = markText(dice, d, odd);
    }
    return b;
}

// Unsolved cells with none to three marks: singles, subsets and trials at every turn.
StartBoard fewMarks(Dice& dice) {
    StartBoard b;
    const double solved = dice.between(0.0, 0.4), odd = dice.chance(0.5) ? 0.0 : 0.05;
    for (int k = 0; k < 81; ++k) {
        b.shown[k] = dice.chance(solved);
        b.big[k] = b.shown[k] ? digit(1 + dice.upTo(9)) : hiddenBig(dice);
        const int roll = dice.upTo(20);
        const int count = roll == 0 ? 0 : roll < 6 ? 1 : roll < 15 ? 2 : 3;
        for (int n = 0; n < count; ++n) {
            const int d = 1 + dice.upTo(9);
            b.mark[std::size_t(9 * k + d - 1)] = markText(dice, d, odd);
        }
    }
    return b;
}

// A solved grid with some cells opened again: the right digit among a few wrong ones,
// now and then the right one missing or a wrong digit shown.
StartBoard nearSolved(Dice& dice, const std::string& solution) {
    StartBoard b;
    const double open = dice.between(0.2, 0.8), extra = dice.between(0.05, 0.5);
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const int k = gwpuzzles::cellAt(r, c), right = solution[std::size_t(9 * r + c)] - '0';
            const bool opened = dice.chance(open);
            b.shown[k] = !opened;
            b.big[k] = opened ? hiddenBig(dice) : digit(dice.chance(0.98) ? right : 1 + dice.upTo(9));
            for (int d = 1; d <= 9; ++d) {
                const bool present = d == right ? dice.chance(opened ? 0.97 : 0.5) : dice.chance(extra);
                if (present) b.mark[std::size_t(9 * k + d - 1)] = markText(dice, d, 0.02);
            }
        }
    }
    return b;
}

// A real puzzle as entered by the user, then some marks clicked away and now and then a
// given taken back.
StartBoard importedWithMarksRemoved(Dice& dice, const std::string& puzzle) {
    gwref::ReferenceForm form;
    gwpuzzles::importPuzzle(form, puzzle);
    const double removed = dice.between(0.02, 0.3);
    for (auto& mark : form.littleNums1)
        if (dice.chance(removed)) mark.text.clear();
    for (int k = 0; k < 81; ++k)
        if (form.bigNums[k].visible && dice.chance(0.05)) form.unplaceCell(gwref::Index(k));
    StartBoard b;
    for (int m = 0; m < 729; ++m) b.mark[m] = form.littleNums1[m].text;
    for (int k = 0; k < 81; ++k) {
        b.big[k] = form.bigNums[k].text;
        b.shown[k] = form.bigNums[k].visible;
    }
    return b;
}

// Where the scratch folders go: a memory-backed folder where the system has one, since
// the reference creates or truncates its trial snapshot at every trial and on some
// disks each of those costs milliseconds; the system's temporary folder otherwise.
fs::path scratchBase() {
#ifndef _WIN32
    if (access("/dev/shm", W_OK) == 0) return "/dev/shm";
#endif
    return fs::temp_directory_path();
}

// Two scratch folders, one per side, under a fresh folder of the scratch area. Both sides
// write "autosave.qzl" and "postulation.qzl" to their current folder.
class ThinkComparison : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        home_ = fs::current_path();
        std::random_device seed;
        root_ = scratchBase() / ("gridwinkle-reference-" + std::to_string(seed()));
        fs::create_directories(root_ / "product");
        fs::create_directories(root_ / "reference");
    }
    static void TearDownTestSuite() {
        fs::current_path(home_);
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // Prepares the same board on both sides, runs Think on each and reports any
    // difference as a failure labelled with `what`. Returns whether they agreed.
    bool compareThink(const std::string& what, const std::function<void(gw::Game&)>& prepareProduct,
                      const std::function<void(gwref::ReferenceForm&)>& prepareReference) {
        const Outcome p = runProduct(prepareProduct);
        const Outcome r = runReference(prepareReference);
        fs::current_path(root_);
        const std::string diff = differences(p, r);
        EXPECT_EQ(diff, "") << what;
        return diff.empty();
    }

    bool compareThinkOn(const std::string& what, const StartBoard& board) {
        const std::string start = (root_ / "start.qzl").string();
        writeBytes(start, board.encode());
        return compareThink(
            what,
            [&](gw::Game& game) { ASSERT_EQ(game.loadSnapshot(start).english(), ""); },
            [&](gwref::ReferenceForm& form) { form.loadSnapshot(start); });
    }

    bool comparePuzzle(const std::string& what, const std::string& puzzle) {
        return compareThink(
            what, [&](gw::Game& game) { gwpuzzles::importPuzzle(game, puzzle); },
            [&](gwref::ReferenceForm& form) { gwpuzzles::importPuzzle(form, puzzle); });
    }

    static fs::path root_;

private:
    static void enter(const fs::path& folder) {
        fs::current_path(folder);
        fs::remove("autosave.qzl");
        fs::remove("postulation.qzl");
    }

    static Outcome runProduct(const std::function<void(gw::Game&)>& prepare) {
        enter(root_ / "product");
        ScriptedPlatform platform;
        auto game = std::make_unique<gw::Game>(platform);
        prepare(*game);
        Outcome o;
        const auto capture = [&] {
            for (int m = 0; m < 729; ++m) {
                o.markText[m] = std::string(game->board.markText(m));
                o.markVisible[m] = game->board.markVisible(m);
            }
            for (int k = 0; k < 81; ++k) {
                o.bigText[k] = std::string(game->board.bigText(k));
                o.bigVisible[k] = game->board.bigVisible(k);
            }
        };
        capture();
        o.boardBeforeThink = boardLine(o);
        o.result = std::string(game->thinkCommand().think->verdict);
        capture();
        o.messages = int(platform.messages.size());
        o.repaints = platform.repaints;
        o.thinking = game->thinking();
        o.postulating = game->postulating();
        o.undoEnabled = game->undoEnabled;
        o.label1Visible = game->overlay.label1Visible;
        o.label1Opaque = game->overlay.label1Opaque;
        o.label2Visible = game->overlay.label2Visible;
        const auto& counters = game->solver().counters;
        o.postulateCalls = counters.postulateCalls;
        o.postulationWrites = counters.postulationWrites;
        o.postulationReads = counters.postulationReads;
        o.autosave = readBytes("autosave.qzl");
        o.postulation = readBytes("postulation.qzl");
        return o;
    }

    static Outcome runReference(const std::function<void(gwref::ReferenceForm&)>& prepare) {
        enter(root_ / "reference");
        auto form = std::make_unique<gwref::ReferenceForm>();
        gwref::ReferenceSolver solver(*form);
        prepare(*form);
        Outcome o;
        const auto capture = [&] {
            for (int m = 0; m < 729; ++m) {
                o.markText[m] = form->littleNums1[m].text;
                o.markVisible[m] = form->littleNums1[m].visible;
            }
            for (int k = 0; k < 81; ++k) {
                o.bigText[k] = form->bigNums[k].text;
                o.bigVisible[k] = form->bigNums[k].visible;
            }
        };
        capture();
        o.boardBeforeThink = boardLine(o);
        o.result = solver.thinkCommand();
        capture();
        o.messages = solver.messages;
        o.repaints = form->repaints;
        o.thinking = form->thinking;
        o.postulating = form->postulating;
        o.undoEnabled = form->undoEnabled;
        o.label1Visible = form->label1Visible;
        o.label1Opaque = form->label1Opaque;
        o.label2Visible = form->label2Visible;
        o.postulateCalls = solver.postulateCalls;
        o.postulationWrites = solver.postulationWrites;
        o.postulationReads = solver.postulationReads;
        o.autosave = readBytes("autosave.qzl");
        o.postulation = readBytes("postulation.qzl");
        return o;
    }

    static fs::path home_;
};

fs::path ThinkComparison::root_;
fs::path ThinkComparison::home_;

// Stops a long sweep after a few differences: the first ones say what is wrong.
constexpr int kMaxReported = 3;

// ---- Random boards -------------------------------------------------------------------

struct RandomKind {
    const char* name;
    int boards;
    std::uint32_t seed;
};

void PrintTo(const RandomKind& kind, std::ostream* out) { *out << kind.name << " x" << kind.boards; }

class RandomBoards : public ThinkComparison, public ::testing::WithParamInterface<RandomKind> {
protected:
    static const std::vector<std::string>& solutions() {
        static const auto grids = gwpuzzles::readPuzzleFile(kPuzzleDir + "/kaggle-sample.solutions.txt");
        return grids;
    }
    static const std::vector<std::string>& hardPuzzles() {
        static const auto puzzles = [] {
            std::vector<std::string> all;
            for (const char* set : {"top95", "hardest", "top1465", "sudoku17-sample"}) {
                auto more = gwpuzzles::readPuzzleFile(kPuzzleDir + "/" + set + ".txt");
                all.insert(all.end(), more.begin(), more.end());
            }
            return all;
        }();
        return puzzles;
    }

    StartBoard make(const std::string& kind, Dice& dice) {
        if (kind == "AnyBoard") return anyBoard(dice);
        if (kind == "FewMarks") return fewMarks(dice);
        if (kind == "NearSolved") return nearSolved(dice, dice.pick(solutions()));
        fs::current_path(root_);  // the import writes its own undo snapshots
        return importedWithMarksRemoved(dice, dice.pick(hardPuzzles()));
    }
};

TEST_P(RandomBoards, ThinkAgreesWithReference) {
    const RandomKind kind = GetParam();
    ASSERT_FALSE(solutions().empty()) << "no puzzles in " << kPuzzleDir;
    int reported = 0;
    for (int n = 0; n < kind.boards && reported < kMaxReported; ++n) {
        // Each board has its own seed, so a failing one can be rebuilt alone.
        const std::uint32_t seed = kind.seed * 100003u + std::uint32_t(n);
        Dice dice(seed);
        const StartBoard board = make(kind.name, dice);
        if (!compareThinkOn(std::string(kind.name) + " board " + std::to_string(n) + " (seed " +
                                std::to_string(seed) + ")",
                            board))
            ++reported;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeded, RandomBoards,
                         ::testing::Values(RandomKind{"AnyBoard", 1200, 1}, RandomKind{"FewMarks", 1200, 2},
                                           RandomKind{"NearSolved", 800, 3},
                                           RandomKind{"ImportedMarksRemoved", 600, 4}),
                         [](const auto& param) { return std::string(param.param.name); });

// The subset search alone, unit by unit, on boards made for it: few marks per cell,
// cells without marks, lone marks that no other cell of the unit shares, solved cells
// whose hidden marks still take part. Each unit's search must remove the same marks
// and give the same result as the reference's trial of every combination.
TEST_F(ThinkComparison, SubsetSearchAgreesWithReference) {
    fs::current_path(root_);
    int reported = 0, searches = 0, removals = 0;
    for (std::uint32_t seed = 1; seed <= 3000 && reported < kMaxReported; ++seed) {
        Dice dice(seed);
        ScriptedPlatform platform;
        auto game = std::make_unique<gw::Game>(platform);
        auto form = std::make_unique<gwref::ReferenceForm>();
        gwref::ReferenceSolver solver(*form);
        // Searches run inside Think, where no gesture writes an undo snapshot.
        form->thinking = gwref::kTrue;
        const double empty = dice.between(0.0, 0.3), lone = dice.between(0.0, 0.5), wide = dice.between(0.0, 0.4);
        for (int m = 0; m < 729; ++m) {
            game->board.clearMark(m);
            form->littleNums1[m].text.clear();
        }
        int changed = 0;
        for (int k = 0; k < 81; ++k) {
            const bool solved = dice.chance(0.3);
            game->board.setBigVisible(k, solved);
            form->bigNums[k].visible = solved;
            int count = dice.chance(empty) ? 0 : dice.chance(lone) ? 1 : 2 + dice.upTo(dice.chance(wide) ? 6 : 2);
            for (int n = 0; n < count; ++n) {
                const int m = 9 * k + dice.upTo(9);
                const std::string text = markText(dice, m % 9 + 1, 0.03);
                game->board.setMarkText(m, text);
                form->littleNums1[m].text = text;
            }
        }
        for (int m = 0; m < 729; ++m) form->littleNums1[m].visible = !form->bigNums[m / 9].visible;
        for (int i = 0; i < 27 && reported < kMaxReported; ++i) {
            const gw::UnitTable& tables = i % 3 == 0 ? game->units.rows : i % 3 == 1 ? game->units.columns : game->units.quadrants;
            const gwref::UnitTable& refTables = i % 3 == 0 ? form->rows : i % 3 == 1 ? form->columns : form->quadrants;
            const gw::Truth got = game->solver().findSubsets(tables[i / 3]);
            const gwref::Truth want = solver.findSubsets(refTables[i / 3]);
            std::string diff;
            for (int m = 0; m < 729; ++m)
                if (game->board.markText(m) != form->littleNums1[m].text) diff += " mark " + std::to_string(m);
            changed += got != 0;
            if (got != want || !diff.empty()) {
                ADD_FAILURE() << "seed " << seed << ", unit " << i % 3 << "/" << i / 3 << ": result " << got << " vs "
                              << want << ";" << diff;
                ++reported;
            }
        }
        searches += 27;
        removals += changed;
    }
    // The boards are meant to make searches remove marks often.
    EXPECT_GT(removals, searches / 10) << removals << " of " << searches << " searches removed marks";
}

// The board keeps summaries up to date as its cells change (consistency, cells with one
// mark, a stamp per unit) so that Think need not recount; after every kind of change,
// including putting back an earlier state, they must match a recount from the cells.
TEST(BoardSummaries, MatchARecountAfterEveryChange) {
    ScriptedPlatform platform;
    gw::Game game(platform);
    const gw::Game::UndoSnapshotOff quiet(game);
    gw::Board& board = game.board;
    Dice dice(7);
    std::vector<gw::BoardState> saved{board.state()};
    std::array<std::string, 27> lastUnits;
    std::array<std::uint64_t, 27> lastStamps{};
    const auto unitCells = [&](int u) -> const gw::Unit& {
        return u < 9 ? game.units.rows[u] : u < 18 ? game.units.columns[u - 9] : game.units.quadrants[u - 18];
    };
    for (int step = 0; step < 20000; ++step) {
        const int k = dice.upTo(81), m = 9 * k + dice.upTo(9);
        switch (dice.upTo(8)) {
        case 0: game.toggleMark(gw::Index(m)); break;
        case 1: board.clearMark(m); game.placeMark(gw::Index(m)); break;
        case 2: board.setBigVisible(k, !board.bigVisible(k)); break;
        case 3: board.setBigText(k, dice.chance(0.8) ? digit(1 + dice.upTo(9)) : dice.pick(kOddBigTexts)); break;
        case 4: board.setMarkText(m, markText(dice, m % 9 + 1, 0.3)); break;
        case 5: board.clearMark(m); break;
        case 6: saved.push_back(board.state()); break;
        case 7: board.restore(saved[std::size_t(dice.upTo(int(saved.size())))]); break;
        }
        bool consistent = true;
        for (const gw::UnitName unit : gw::kCheckOrder) consistent &= !gw::unitFault(board, unit).has_value();
        ASSERT_EQ(board.consistent(), consistent) << "step " << step;
        int lone = -1;
        for (int at = 0; at < 81 && lone < 0; ++at) {
            const int cell = gwpuzzles::cellAt(at / 9, at % 9);
            const unsigned marks = board.presentMarks(cell);
            if (!board.bigVisible(cell) && marks != 0 && (marks & (marks - 1)) == 0) lone = at;
        }
        ASSERT_EQ(board.nextLoneCell(0), lone) << "step " << step;
        for (int u = 0; u < 27; ++u) {
            // What the solver reads of a cell: marks present, marks holding their own digit
            // while unsolved, whether solved, and the digit shown.
            std::string now;
            for (const gw::Cell cell : unitCells(u)) {
                const bool solved = board.bigVisible(cell.k);
                const std::string_view big = board.bigText(cell.k);
                now += std::to_string(board.presentMarks(cell.k)) + "/" +
                       std::to_string(solved ? 0 : board.ownDigitMarks(cell.k)) + "/" +
                       (solved ? "#" + std::string(big.size() == 1 && big[0] >= '1' && big[0] <= '9' ? big : "") : "_") +
                       " ";
            }
            if (board.unitStamp(u) == lastStamps[u]) {
                ASSERT_EQ(now, lastUnits[u]) << "unit " << u << ", step " << step;
            }
            lastUnits[u] = now;
            lastStamps[u] = board.unitStamp(u);
        }
    }
}

// ---- Public puzzles ------------------------------------------------------------------

// A slice of one set: puzzles first, first + stride, ... of the shard's share. The sets
// that the speed targets name are covered whole; the large easy sets by a sample.
struct PuzzleSlice {
    const char* set;
    int shard;
    int shards;
    int stride;
};

void PrintTo(const PuzzleSlice& slice, std::ostream* out) {
    *out << slice.set << " shard " << slice.shard << " of " << slice.shards << ", every " << slice.stride;
}

class PublicPuzzles : public ThinkComparison, public ::testing::WithParamInterface<PuzzleSlice> {};

TEST_P(PublicPuzzles, ThinkAgreesWithReference) {
    const PuzzleSlice slice = GetParam();
    const auto puzzles = gwpuzzles::readPuzzleFile(kPuzzleDir + "/" + slice.set + ".txt");
    ASSERT_FALSE(puzzles.empty()) << "no puzzles in " << kPuzzleDir << "/" << slice.set << ".txt";
    int reported = 0;
    for (std::size_t i = std::size_t(slice.shard * slice.stride); i < puzzles.size() && reported < kMaxReported;
         i += std::size_t(slice.shards * slice.stride)) {
        if (!comparePuzzle(std::string(slice.set) + " line " + std::to_string(i + 1), puzzles[i])) ++reported;
    }
}

std::vector<PuzzleSlice> slices() {
    std::vector<PuzzleSlice> all;
    const auto add = [&](const char* set, int shards, int stride) {
        for (int s = 0; s < shards; ++s) all.push_back({set, s, shards, stride});
    };
    add("top95", 2, 1);
    add("hardest", 6, 1);
    add("norvig-hardest", 1, 1);
    add("top1465", 2, 7);
    add("sudoku17-sample", 1, 5);
    add("easy", 1, 1);
    add("kaggle-sample", 1, 2);
    return all;
}

INSTANTIATE_TEST_SUITE_P(Sets, PublicPuzzles, ::testing::ValuesIn(slices()), [](const auto& param) {
    std::string name = param.param.set;
    std::replace(name.begin(), name.end(), '-', '_');
    return name + "_" + std::to_string(param.param.shard);
});

}  // namespace
