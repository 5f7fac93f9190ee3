// SPDX-License-Identifier: GPL-3.0-or-later
// New puzzles of a chosen grade: a random full grid, its givens taken away in random
// order while the solution stays unique, kept when its grade is the one asked for. Every
// random choice comes from arithmetic of our own on the seed and the puzzle's number,
// so a seed makes the same puzzles everywhere, in any order of making them.
#pragma once

#include "formats/puzzle.h"
#include "grade/grade.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

namespace gw {

// A stream of 64-bit numbers (splitmix64): the same numbers on every platform.
class PuzzleRandom {
public:
    explicit PuzzleRandom(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A number from 0 to n − 1 (n at most 2^32), from the top 32 bits.
    std::uint32_t below(std::uint32_t n) { return std::uint32_t(((next() >> 32) * n) >> 32); }

private:
    std::uint64_t state_;
};

struct GenerateRequest {
    Grade grade = Grade::Singles;
    // Givens symmetric under a half turn: cell i goes with cell 80 − i (reading order),
    // and the givens are taken away in such pairs.
    bool symmetric = false;
};

struct Generated {
    Puzzle puzzle;  // the givens only, in reading order
    Rating rating;
    int attempts = 0;  // grids made until one gave a puzzle of the grade asked for
};

// Puzzle number `index` of the run with `seed`: a function of these and the request
// alone. Its solution is unique, its grade the one asked for, and no given (with
// `symmetric`, no pair of givens) can be taken away without a second solution. Returns
// nothing once `cancel` (when given) is set; it is looked at between steps of a few
// milliseconds.
std::optional<Generated> generatePuzzle(const GenerateRequest& request, std::uint64_t seed, std::uint64_t index,
                                        const std::atomic<bool>* cancel = nullptr);

// The stream of random numbers of puzzle number `index` of the run with `seed`.
PuzzleRandom puzzleStream(std::uint64_t seed, std::uint64_t index);

// Random minimal puzzles one after the other: a random full grid, its givens (with
// `symmetric`, half-turn pairs of givens) taken away in an order shuffled anew from the
// last one, each while the solution stays unique.
class MinimalMaker {
public:
    explicit MinimalMaker(bool symmetric);
    Puzzle next(PuzzleRandom& random);

private:
    std::vector<std::array<int, 2>> order_;
};

// A seed nobody chose, for a run that tells it: the system's random source mixed with
// the clock.
std::uint64_t freshSeed();

// A random full grid in reading order, digits 1..9.
std::array<std::uint8_t, kCells> randomGrid(PuzzleRandom& random);

// Whether `puzzle` (givens only) has a unique solution and no given, or with `symmetric`
// no half-turn pair of givens, can go without a second solution appearing.
bool isMinimal(const Puzzle& puzzle, bool symmetric);

}  // namespace gw
