// SPDX-License-Identifier: GPL-3.0-or-later
// The ladder's table: every technique with its id and score, easiest first, apart from
// the finders, which live by family in files of their own.
#pragma once

#include "ladder/step.h"

#include <span>
#include <string_view>

namespace gw::ladder {

struct Rung {
    std::string_view id;
    double score = 0;  // the technique's score; a finder may add to it for a bigger pattern
    Finder find = nullptr;
    bool uniqueness = false;  // relies on the board having one solution
};

// Every rung, by score, lowest first; singles are the first two.
std::span<const Rung> rungs();
// The rung with this id, or null.
const Rung* rungNamed(std::string_view id);
// A technique's name for people, in their language ("X-Wing", "hidden single"); the id
// itself for an id that is no rung's.
Words techniqueWords(std::string_view id);

// The finders, by family.
// singles.cpp: Think's own sweep, hidden singles by rows, columns, boxes, then naked
// singles in reading order; findSingle is the sweep's first single of either kind.
bool findSingle(const Grid&, const Context&, Step&);
bool findHiddenSingle(const Grid&, const Context&, Step&);
bool findNakedSingle(const Grid&, const Context&, Step&);
// intersections.cpp
bool findPointing(const Grid&, const Context&, Step&);
bool findClaiming(const Grid&, const Context&, Step&);
// subsets.cpp
bool findNakedPair(const Grid&, const Context&, Step&);
bool findNakedTriple(const Grid&, const Context&, Step&);
bool findNakedQuad(const Grid&, const Context&, Step&);
bool findHiddenPair(const Grid&, const Context&, Step&);
bool findHiddenTriple(const Grid&, const Context&, Step&);
bool findHiddenQuad(const Grid&, const Context&, Step&);
// fish.cpp
bool findXWing(const Grid&, const Context&, Step&);
bool findSwordfish(const Grid&, const Context&, Step&);
bool findJellyfish(const Grid&, const Context&, Step&);
bool findFinnedFish(const Grid&, const Context&, Step&);
// singledigit.cpp
bool findSkyscraper(const Grid&, const Context&, Step&);
bool findTwoStringKite(const Grid&, const Context&, Step&);
bool findEmptyRectangle(const Grid&, const Context&, Step&);
// wings.cpp
bool findXYWing(const Grid&, const Context&, Step&);
bool findXYZWing(const Grid&, const Context&, Step&);
bool findWWing(const Grid&, const Context&, Step&);
bool findRemotePair(const Grid&, const Context&, Step&);
// uniqueness.cpp
bool findUniqueRectangle(const Grid&, const Context&, Step&);
bool findBugPlusOne(const Grid&, const Context&, Step&);
// colouring.cpp
bool findSimpleColours(const Grid&, const Context&, Step&);
// chains.cpp
bool findXChain(const Grid&, const Context&, Step&);
bool findXYChain(const Grid&, const Context&, Step&);
bool findAIC(const Grid&, const Context&, Step&);
// als.cpp
bool findAlsXZ(const Grid&, const Context&, Step&);
bool findAlsXYWing(const Grid&, const Context&, Step&);
// forcing.cpp
bool findForcingChain(const Grid&, const Context&, Step&);
bool findForcingNet(const Grid&, const Context&, Step&);

}  // namespace gw::ladder
