// SPDX-License-Identifier: GPL-3.0-or-later
// The trial snapshot file.
#include "solver/solverhost.h"

#include "snapshot/snapshot.h"

namespace gw {

void FileTrialStore::store(const Board& board) {
    saved_ = board.state();
    // Between two trials the board is mostly the same one, put back; encode it only when
    // it has changed.
    if (bytes_.empty() || board.boardStamp() != bytesStamp_) {
        encodeSnapshot(board, bytes_);
        bytesStamp_ = board.boardStamp();
    }
    (void)file_.write(bytes_);
}

}  // namespace gw
