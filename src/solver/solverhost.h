// SPDX-License-Identifier: GPL-3.0-or-later
// What Think asks of the program around it, so that the solver visits a board without
// knowing whose it is: the busy overlay with its one repaint, and a place for the trial
// snapshot.
#pragma once

#include "board/board.h"
#include "snapshot/rewrittenfile.h"

#include <cstdint>
#include <string>

namespace gw {

// Where a trial keeps the board it starts from, and gets it back after each digit tried.
class TrialStore {
public:
    virtual ~TrialStore() = default;
    // Keeps the board as it stands, for the trials that follow.
    virtual void store(const Board& board) = 0;
    // Puts the board last stored back.
    virtual void restore(Board& board) = 0;
    // The outermost Think run is over: let go of anything held for the run.
    virtual void runEnds() {}
};

// Trials kept in memory only: for runs out of sight, such as one on a copy of a board or
// many at once on threads of their own.
class MemoryTrialStore : public TrialStore {
public:
    void store(const Board& board) override { saved_ = board.state(); }
    void restore(Board& board) override { board.restore(saved_); }

private:
    BoardState saved_;
};

// Trials as the window keeps them: each stored board is also written to the trial
// snapshot file for anyone who looks, but the board comes back from memory, so that an
// unwritable folder or another program's copy of the file cannot change the outcome.
class FileTrialStore final : public TrialStore {
public:
    explicit FileTrialStore(std::string path) : file_(std::move(path)) {}

    void store(const Board& board) override;
    void restore(Board& board) override { board.restore(saved_); }
    void runEnds() override { file_.close(); }

private:
    BoardState saved_;
    std::string bytes_;            // the snapshot, encoded into one reused buffer
    std::uint64_t bytesStamp_ = 0; // the board's stamp when bytes_ was encoded
    RewrittenFile file_;           // held open during a run while it stays the same file
};

class SolverHost {
public:
    virtual ~SolverHost() = default;
    // An outermost Think run begins: show the busy overlay and paint the window once.
    virtual void showBusy() = 0;
    // ... and ends: take the overlay down.
    virtual void hideBusy() = 0;
    virtual TrialStore& trials() = 0;
};

// A host for runs out of sight: nothing to show, trials in memory.
class QuietSolverHost final : public SolverHost {
public:
    void showBusy() override {}
    void hideBusy() override {}
    TrialStore& trials() override { return trials_; }

private:
    MemoryTrialStore trials_;
};

}  // namespace gw
