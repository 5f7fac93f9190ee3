// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of gridwinkle-cli: a new command is a row here and a file of its own.
#include "cli/commands.h"

namespace gw {
namespace {

const Command kCommands[] = {
    {"think", "think [--explain] IN.qzl OUT.qzl", kThinkHelp, runThink},
    {"play", "play IN.qzl OUT.qzl ACTION...", kPlayHelp, runPlay},
    {"import", "import [--format F] PUZZLE OUT.qzl", kImportHelp, runImport},
    {"export", "export [--format F] IN.qzl", kExportHelp, runExport},
    {"batch", "batch FILE...", kBatchHelp, runBatch},
    {"count", "count [--jobs N] FILE...", kCountHelp, runCount},
    {"check", "check IN.qzl", kCheckHelp, runCheck},
    {"hint", "hint IN.qzl", kHintHelp, runHint},
    {"rate", "rate [--jobs N] FILE...", kRateHelp, runRate},
    {"steps", "steps [--json] [--jobs N] FILE...", kStepsHelp, runSteps},
    {"read", "read [--json] PICTURE...", kReadHelp, runRead},
    {"generate", "generate --grade G [--count N] [--seed S] [--symmetric] [--jobs N]", kGenerateHelp, runGenerate},
};

}  // namespace

std::span<const Command> commands() { return kCommands; }

}  // namespace gw
