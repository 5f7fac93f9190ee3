// SPDX-License-Identifier: GPL-3.0-or-later
// The table of rungs. Scores up to the hidden triple follow the community's reference
// scale; the rest are ours on the same scale, placed by how much a person must hold in
// mind to see the pattern. A finder adds to its rung's score for a bigger pattern (a
// longer chain, a deeper net), never takes from it.
#include "ladder/rungs.h"

#include <array>

namespace gw::ladder {
namespace {

// clang-format off
constexpr std::array kRungs = {
    Rung{"hidden-single",     1.2, findHiddenSingle},   // 1.2 in a box, 1.5 in a row or column
    Rung{"naked-single",      2.3, findNakedSingle},
    Rung{"locked-pointing",   2.6, findPointing},
    Rung{"locked-claiming",   2.8, findClaiming},
    Rung{"naked-pair",        3.0, findNakedPair},
    Rung{"x-wing",            3.2, findXWing},
    Rung{"hidden-pair",       3.4, findHiddenPair},
    Rung{"naked-triple",      3.6, findNakedTriple},
    Rung{"swordfish",         3.8, findSwordfish},
    Rung{"hidden-triple",     4.0, findHiddenTriple},
    Rung{"skyscraper",        4.0, findSkyscraper},
    Rung{"two-string-kite",   4.1, findTwoStringKite},
    Rung{"xy-wing",           4.2, findXYWing},
    Rung{"empty-rectangle",   4.3, findEmptyRectangle},
    Rung{"xyz-wing",          4.4, findXYZWing},
    Rung{"w-wing",            4.4, findWWing},
    Rung{"unique-rectangle",  4.5, findUniqueRectangle, true},  // 4.5 to 4.8 by type
    Rung{"remote-pair",       4.7, findRemotePair},
    Rung{"finned-fish",       4.8, findFinnedFish},     // 4.8 X-Wing, 5.0 Swordfish, 5.4 Jellyfish; sashimi +0.1
    Rung{"naked-quad",        5.0, findNakedQuad},
    Rung{"jellyfish",         5.2, findJellyfish},
    Rung{"hidden-quad",       5.4, findHiddenQuad},
    Rung{"bug-plus-one",      5.6, findBugPlusOne, true},
    Rung{"simple-colours",    5.7, findSimpleColours},
    Rung{"x-chain",           6.0, findXChain},         // + 0.1 per two links beyond four, up to 6.6
    Rung{"xy-chain",          6.2, findXYChain},        // likewise, up to 6.8
    Rung{"aic",               6.5, findAIC},            // likewise, up to 7.2; grouped nodes +0.1
    Rung{"als-xz",            7.0, findAlsXZ},
    Rung{"als-xy-wing",       7.5, findAlsXYWing},
    Rung{"forcing-chain",     8.0, findForcingChain},   // + by the longest branch, up to 8.4
    Rung{"forcing-net",       8.5, findForcingNet},     // + by nesting and size, up to 12
};
// clang-format on

struct Name {
    std::string_view id;
    Sentence name;
};

// clang-format off
const Name kNames[] = {
    {"hidden-single", GW_WORDS("Technique", "hidden single")},
    {"naked-single", GW_WORDS("Technique", "naked single")},
    {"locked-pointing", GW_WORDS("Technique", "locked candidates (pointing)")},
    {"locked-claiming", GW_WORDS("Technique", "locked candidates (claiming)")},
    {"naked-pair", GW_WORDS("Technique", "naked pair")},
    {"x-wing", GW_WORDS("Technique", "X-Wing")},
    {"hidden-pair", GW_WORDS("Technique", "hidden pair")},
    {"naked-triple", GW_WORDS("Technique", "naked triple")},
    {"swordfish", GW_WORDS("Technique", "Swordfish")},
    {"hidden-triple", GW_WORDS("Technique", "hidden triple")},
    {"skyscraper", GW_WORDS("Technique", "Skyscraper")},
    {"two-string-kite", GW_WORDS("Technique", "two-string kite")},
    {"xy-wing", GW_WORDS("Technique", "XY-Wing")},
    {"empty-rectangle", GW_WORDS("Technique", "empty rectangle")},
    {"xyz-wing", GW_WORDS("Technique", "XYZ-Wing")},
    {"w-wing", GW_WORDS("Technique", "W-Wing")},
    {"unique-rectangle", GW_WORDS("Technique", "unique rectangle")},
    {"remote-pair", GW_WORDS("Technique", "remote pair")},
    {"finned-fish", GW_WORDS("Technique", "finned fish")},
    {"naked-quad", GW_WORDS("Technique", "naked quadruple")},
    {"jellyfish", GW_WORDS("Technique", "Jellyfish")},
    {"hidden-quad", GW_WORDS("Technique", "hidden quadruple")},
    {"bug-plus-one", GW_WORDS("Technique", "BUG+1")},
    {"simple-colours", GW_WORDS("Technique", "simple colours")},
    {"x-chain", GW_WORDS("Technique", "X-Chain")},
    {"xy-chain", GW_WORDS("Technique", "XY-Chain")},
    {"aic", GW_WORDS("Technique", "alternating inference chain")},
    {"als-xz", GW_WORDS("Technique", "ALS-XZ")},
    {"als-xy-wing", GW_WORDS("Technique", "ALS-XY-Wing")},
    {"forcing-chain", GW_WORDS("Technique", "forcing chain")},
    {"forcing-net", GW_WORDS("Technique", "forcing net")},
};
// clang-format on

}  // namespace

Words techniqueWords(std::string_view id) {
    for (const Name& n : kNames)
        if (n.id == id) return {n.name};
    return Words(std::string(id));
}

std::span<const Rung> rungs() { return kRungs; }

const Rung* rungNamed(std::string_view id) {
    for (const Rung& rung : kRungs)
        if (rung.id == id) return &rung;
    return nullptr;
}

}  // namespace gw::ladder
