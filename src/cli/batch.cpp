// SPDX-License-Identifier: GPL-3.0-or-later
// The batch command: collections from files and standard input through runBatch, and the
// boards' file written only when every collection was read to its end.
#include "cli/arguments.h"
#include "cli/batchrun.h"
#include "cli/commands.h"
#include "cli/replacementstream.h"
#include "snapshot/bytesource.h"
#include "snapshot/messagetext.h"

#include <algorithm>
#include <ostream>
#include <thread>

namespace gw {

extern const std::string_view kBatchHelp = R"(  batch FILE...
      Runs Think on every puzzle of each collection ("-" for standard input), each on
      a starting board of its own, and prints one line per puzzle: its number, the
      verdict, the cells solved, the postulate calls and the time Think took. After
      each collection a summary: how many were solved fully, stuck (Valid with cells
      left open), invalid and malformed, and the median and worst time. A
      collection is read as it runs, so it may be of any length; a puzzle whose text
      runs past 64 KiB, more than any format takes, ends it there. Trials are kept
      in memory: batch writes no snapshot files. Options, anywhere among the files:
      --jobs N    think about N puzzles at once (default: one per processor core);
                  the lines come in input order all the same
      --out FILE  also write each final board to FILE, in input order, as a line
      [--format F]  (or in format F), a malformed puzzle as a # comment line; FILE
                  is written only when every collection is read to its end
)";

// Each collection is read and run as a stream, so it may be of any length; only a
// puzzle longer than any format, or a read error, stops it (after its summary).
int runBatch(Invocation& invocation) {
    const Options options = takeOptions(invocation, {.format = true, .batch = true});
    if (invocation.args.size() < 2) throw BadInput("usage: gridwinkle-cli " + std::string(invocation.command.usage));
    if (options.format && !options.out) throw BadInput("--format is for the boards that --out writes");
    std::ostream& out = invocation.out;
    int status = 0;
    const auto complain = [&](const std::string& error) {
        out.flush();
        invocation.err << "gridwinkle-cli: " << oneLine(error) << '\n';
        status = 2;
    };
    BatchOptions batchOptions;
    batchOptions.jobs = options.jobs.value_or(int(std::clamp(std::thread::hardware_concurrency(), 1u, unsigned(kMostJobs))));
    batchOptions.boardFormat = options.format.value_or(Format::Line);
    FileReplacement outFile;
    ReplacementStream outBuffer(outFile);
    std::ostream boards(&outBuffer);
    if (options.out) {
        if (Words error = outFile.open(*options.out); !error.empty()) throw BadInput(error.english());
        batchOptions.boards = &boards;
    }
    for (auto file = invocation.args.begin() + 1; file != invocation.args.end(); ++file) {
        std::unique_ptr<ByteSource> source;
        if (*file == "-") {
            source = standardInput(invocation.in);
        } else {
            auto opened = std::make_unique<FileSource>();
            if (Words error = opened->open(*file); !error.empty()) {
                complain(error.english());
                continue;
            }
            source = std::move(opened);
        }
        const std::string name = *file == "-" ? "standard input" : *file;
        const BatchSummary sum = runCollection(name, *source, out, batchOptions);
        if (!source->error().empty())
            complain(source->error().english() + "; the rest is not read");
        else if (sum.tooLong)
            complain((*file == "-" ? name : quotedPath(name)) + ", " + sum.tooLong->describe() +
                     "; the rest is not read");
    }
    // The boards' file is written only when every collection was read to its end.
    if (options.out && status == 0) {
        boards.flush();
        std::string error = outBuffer.error();
        if (error.empty()) error = outFile.commit().english();
        if (!error.empty()) complain(error);
    }
    return status;
}

}  // namespace gw
