// SPDX-License-Identifier: GPL-3.0-or-later
// The format readers. Each works on the lines of one puzzle and reports the first thing
// that is not as its format expects, with the line and column where it stands.
#include "formats/puzzletext.h"

#include "snapshot/bytesource.h"

#include <bit>
#include <cstdio>

namespace gw {
namespace {

constexpr std::string_view kBorderChars = "|-+.:'*";  // what pencil-mark grids print around groups
constexpr std::string_view kGridBorderChars = "-=+|*.:'";

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n'; }
bool isGiven(char c) { return c >= '1' && c <= '9'; }
bool isBlankCell(char c) { return c == '.' || c == '0' || c == '-' || c == '*' || c == '_'; }
bool isCell(char c) { return isGiven(c) || isBlankCell(c); }

// A character as a complaint names it: printable in quotes, else by its byte.
Words shown(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x21 && u < 0x7F) return "'" + std::string(1, c) + "'";
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%02X", u);
    return {GW_WORDS("Puzzle text", "byte %1"), {std::string(buf)}};
}

Words said(Sentence sentence) { return {sentence, {}}; }

bool fail(ParseError& error, std::int64_t line, int column, Words what) {
    error = {line, column, std::move(what)};
    return false;
}

// Where a text ends: just past the last character of its last line.
int endColumn(const TextLine& line) { return int(line.text.size()) + 1; }

std::size_t nonSpaceCount(std::string_view text) {
    std::size_t n = 0;
    for (const char c : text) n += !isSpace(c);
    return n;
}

bool parseLineFormat(const std::vector<TextLine>& lines, Puzzle& out, ParseError& error) {
    if (lines.size() > 1)
        return fail(error, lines[1].number, 1, said(GW_WORDS("Puzzle text", "a puzzle line is a single line, and this is a second one")));
    const TextLine& line = lines.front();
    int n = 0;
    for (std::size_t col = 0; col < line.text.size(); ++col) {
        const char c = line.text[col];
        if (isSpace(c)) continue;
        if (!isCell(c))
            return fail(error, line.number, int(col) + 1, Words{GW_WORDS("Puzzle text", "%1 is neither a digit 1-9 nor one of . 0 - * _"), {shown(c)}});
        if (n == kCells) return fail(error, line.number, int(col) + 1, said(GW_WORDS("Puzzle text", "an 82nd cell; a puzzle line holds 81")));
        out.digit[n++] = isGiven(c) ? std::uint8_t(c - '0') : 0;
    }
    if (n != kCells)
        return fail(error, line.number, endColumn(line),
                    Words{GW_WORDS("Puzzle text", "the line ends after %1 cells; a puzzle line holds 81"), {std::to_string(n)}});
    return true;
}

// A border line of a grid: only rule and corner characters, with a run of dashes or a
// cross to show that it is a rule and not a row of nine empty cells written as dashes.
bool isGridBorder(std::string_view text) {
    bool any = false;
    for (const char c : text) {
        if (isSpace(c)) continue;
        if (kGridBorderChars.find(c) == std::string_view::npos) return false;
        any = true;
    }
    return any && (text.find("--") != std::string_view::npos || text.find("==") != std::string_view::npos ||
                   text.find('+') != std::string_view::npos);
}

bool parseGrid(const std::vector<TextLine>& lines, Puzzle& out, ParseError& error) {
    int rows = 0;
    for (const TextLine& line : lines) {
        if (isGridBorder(line.text)) continue;
        if (rows == 9) return fail(error, line.number, 1, said(GW_WORDS("Puzzle text", "a tenth row; a grid has 9")));
        int n = 0;
        for (std::size_t col = 0; col < line.text.size(); ++col) {
            const char c = line.text[col];
            if (isSpace(c) || c == '|') continue;
            if (!isCell(c))
                return fail(error, line.number, int(col) + 1,
                            Words{GW_WORDS("Puzzle text", "%1 is neither a digit 1-9, one of . 0 - * _ nor a border"), {shown(c)}});
            if (n == 9) return fail(error, line.number, int(col) + 1, said(GW_WORDS("Puzzle text", "a tenth cell; a grid row holds 9")));
            out.digit[std::size_t(9 * rows + n++)] = isGiven(c) ? std::uint8_t(c - '0') : 0;
        }
        if (n != 9)
            return fail(error, line.number, endColumn(line),
                        Words{GW_WORDS("Puzzle text", "the row ends after %1 cells; a grid row holds 9"), {std::to_string(n)}});
        ++rows;
    }
    if (rows != 9)
        return fail(error, lines.back().number, endColumn(lines.back()),
                    Words{GW_WORDS("Puzzle text", "the grid ends after %1 rows; it needs 9"), {std::to_string(rows)}});
    return true;
}

// A single candidate is a placed digit, unless some other cell of its row, column or box
// still offers that digit among two or more candidates: then it is a lone candidate.
void resolveLoneDigits(const std::array<std::uint16_t, kCells>& masks, Puzzle& out) {
    out.hasMarks = true;
    for (int i = 0; i < kCells; ++i) {
        out.digit[i] = 0;
        out.marks[i] = masks[i];
        if (std::popcount(masks[i]) != 1) continue;
        bool elsewhere = false;
        for (const Index k : peersAndSelf(cellOfReading(i))) {
            const int j = readingIndex(k);
            elsewhere |= j != i && std::popcount(masks[j]) >= 2 && (masks[j] & masks[i]);
        }
        if (!elsewhere) {
            out.digit[i] = std::uint8_t(std::countr_zero(masks[i]) + 1);
            out.marks[i] = 0;
        }
    }
}

bool parseSukaku(const std::vector<TextLine>& lines, Puzzle& out, ParseError& error) {
    std::array<std::uint16_t, kCells> masks{};
    int n = 0;
    for (const TextLine& line : lines) {
        for (std::size_t col = 0; col < line.text.size(); ++col) {
            const char c = line.text[col];
            if (isSpace(c)) continue;
            const int place = n % 9 + 1;
            if (n == 9 * kCells)
                return fail(error, line.number, int(col) + 1, said(GW_WORDS("Puzzle text", "a 730th character; a candidate string holds 729")));
            if (c == '0' || c == '.') {
                ++n;
                continue;
            }
            if (!isGiven(c))
                return fail(error, line.number, int(col) + 1, Words{GW_WORDS("Puzzle text", "%1 is neither a digit nor '.'"), {shown(c)}});
            if (c - '0' != place)
                return fail(error, line.number, int(col) + 1,
                            Words{GW_WORDS("Puzzle text", "%1 stands in place %2 of %3, which holds %2 or a blank"),
                                  {shown(c), std::to_string(place), cellName(cellOfReading(n / 9))}});
            masks[std::size_t(n / 9)] |= std::uint16_t(1 << (place - 1));
            ++n;
        }
    }
    if (n != 9 * kCells)
        return fail(error, lines.back().number, endColumn(lines.back()),
                    Words{GW_WORDS("Puzzle text", "the text ends after %1 characters; a candidate string holds 729"),
                          {std::to_string(n)}});
    resolveLoneDigits(masks, out);
    return true;
}

// Each maximal run of characters between blanks and border characters is one cell's
// group. A group "0" stands for an open cell without candidates.
bool parseMarks(const std::vector<TextLine>& lines, Puzzle& out, ParseError& error) {
    std::array<std::uint16_t, kCells> masks{};
    int n = 0;
    for (const TextLine& line : lines) {
        const std::string_view t = line.text;
        std::size_t col = 0;
        while (col < t.size()) {
            if (isSpace(t[col]) || kBorderChars.find(t[col]) != std::string_view::npos) {
                ++col;
                continue;
            }
            const std::size_t start = col;
            if (n == kCells)
                return fail(error, line.number, int(start) + 1, said(GW_WORDS("Puzzle text", "an 82nd cell; a pencil-mark grid holds 81")));
            std::uint16_t mask = 0;
            bool zero = false;
            for (; col < t.size() && !isSpace(t[col]) && kBorderChars.find(t[col]) == std::string_view::npos; ++col) {
                const char c = t[col];
                const int at = int(col) + 1;
                if (c == '0') {
                    if (col != start || (col + 1 < t.size() && isGiven(t[col + 1])))
                        return fail(error, line.number, at, said(GW_WORDS("Puzzle text", "'0' stands alone, for a cell without candidates")));
                    zero = true;
                    continue;
                }
                if (!isGiven(c))
                    return fail(error, line.number, at, Words{GW_WORDS("Puzzle text", "%1 is neither a digit nor a border"), {shown(c)}});
                if (zero) return fail(error, line.number, at, said(GW_WORDS("Puzzle text", "'0' stands alone, for a cell without candidates")));
                const auto bit = std::uint16_t(1 << (c - '1'));
                if (mask & bit)
                    return fail(error, line.number, at, Words{GW_WORDS("Puzzle text", "digit %1 twice in the group of %2"),
                                                            {std::string(1, c), cellName(cellOfReading(n))}});
                mask |= bit;
            }
            masks[std::size_t(n++)] = mask;
        }
    }
    if (n != kCells)
        return fail(error, lines.back().number, endColumn(lines.back()),
                    Words{GW_WORDS("Puzzle text", "the grid ends after %1 cells; a pencil-mark grid holds 81"), {std::to_string(n)}});
    resolveLoneDigits(masks, out);
    return true;
}

bool parseAs(Format format, const std::vector<TextLine>& lines, Puzzle& out, ParseError& error) {
    out = Puzzle();
    switch (format) {
    case Format::Line: return parseLineFormat(lines, out, error);
    case Format::Grid: return parseGrid(lines, out, error);
    case Format::Marks: return parseMarks(lines, out, error);
    case Format::Sukaku: return parseSukaku(lines, out, error);
    }
    return false;
}

// A group of two or more digits between blanks or borders: the mark of a pencil-mark grid.
bool hasCandidateGroup(const std::vector<TextLine>& lines) {
    for (const TextLine& line : lines) {
        int run = 0;
        for (const char c : line.text) {
            if (isGiven(c)) {
                if (++run == 2) return true;
            } else {
                run = 0;
            }
        }
    }
    return false;
}

// Lines that read as a grid row: nine cells once blanks and bars are dropped.
int gridRowCount(const std::vector<TextLine>& lines) {
    int rows = 0;
    for (const TextLine& line : lines) {
        int n = 0;
        bool cells = true;
        for (const char c : line.text) {
            if (isSpace(c) || c == '|') continue;
            cells = cells && isCell(c);
            ++n;
        }
        rows += cells && n == 9 && !isGridBorder(line.text);
    }
    return rows;
}

bool onlySukakuChars(const std::vector<TextLine>& lines) {
    for (const TextLine& line : lines)
        for (const char c : line.text)
            if (!isSpace(c) && !(c >= '0' && c <= '9') && c != '.') return false;
    return true;
}

std::size_t nonSpaceCount(const std::vector<TextLine>& lines) {
    std::size_t n = 0;
    for (const TextLine& line : lines) n += nonSpaceCount(line.text);
    return n;
}

// The format that a text which fits none was most likely meant to be, for the complaint.
Format likelyFormat(const std::vector<TextLine>& lines) {
    const std::size_t size = nonSpaceCount(lines);
    if (lines.size() == 1) return size >= 300 ? Format::Sukaku : Format::Line;
    if (size >= 300 && onlySukakuChars(lines)) return Format::Sukaku;
    if (gridRowCount(lines) >= 3) return Format::Grid;
    return hasCandidateGroup(lines) ? Format::Marks : Format::Grid;
}

bool recognise(const std::vector<TextLine>& lines, Parsed& out, ParseError& error) {
    ParseError ignored;
    const auto attempt = [&](Format format) {
        if (!parseAs(format, lines, out.puzzle, ignored)) return false;
        out.format = format;
        return true;
    };
    if (lines.size() == 1 && attempt(Format::Line)) return true;
    if (attempt(Format::Sukaku)) return true;
    // Without a group of two or more digits a pencil-mark grid says no more than a grid.
    if (hasCandidateGroup(lines) && attempt(Format::Marks)) return true;
    if (lines.size() > 1 && attempt(Format::Grid)) return true;
    out.format = likelyFormat(lines);
    parseAs(out.format, lines, out.puzzle, error);
    error.what = {GW_WORDS("Puzzle text", "not a puzzle in any format; as a %1: %2"),
                  {std::string(formatName(out.format)), error.what}};
    return false;
}

// A line that is a whole puzzle by itself, as in a collection with one puzzle a line.
bool isPuzzleLine(const TextLine& line) { return nonSpaceCount(line.text) >= std::size_t(kCells); }

}  // namespace

std::optional<Format> formatNamed(std::string_view name) {
    if (name == "line") return Format::Line;
    if (name == "grid") return Format::Grid;
    if (name == "marks") return Format::Marks;
    if (name == "sukaku") return Format::Sukaku;
    return std::nullopt;
}

std::string_view formatName(Format format) {
    switch (format) {
    case Format::Line: return "line";
    case Format::Grid: return "grid";
    case Format::Marks: return "marks";
    case Format::Sukaku: return "sukaku";
    }
    return "line";
}

Words ParseError::words() const {
    return {GW_WORDS("Puzzle text", "line %1, column %2: %3"), {std::to_string(line), std::to_string(column), what}};
}

namespace {

// Line `number` of a text, cut at its comment; a byte-order mark before the first line
// is no part of it.
TextLine textLine(std::int64_t number, std::string_view text) {
    if (number == 1 && text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    const std::size_t hash = text.find('#');
    return {number, text.substr(0, hash), hash != std::string_view::npos};
}

}  // namespace

std::vector<TextLine> splitLines(std::string_view text) {
    std::vector<TextLine> lines;
    for (LineReader reader(text); reader.more();) lines.push_back(textLine(std::int64_t(lines.size()) + 1, reader.next()));
    return lines;
}

bool TextLineReader::fill() {
    if (ended_) return false;
    // Enough for many lines a read, and for no more than one puzzle's worth of memory.
    if (buffer_.empty()) buffer_.resize(64 * 1024);
    const std::size_t size = source_.read(buffer_.data(), buffer_.size());
    if (size == 0) {
        ended_ = true;
        return false;
    }
    const std::size_t start = skipLf_ && buffer_[0] == '\n' ? 1 : 0;
    piece_ = LineReader(std::string_view(buffer_).substr(start, size - start));
    skipLf_ = false;
    return true;
}

bool TextLineReader::next(TextLine& line) {
    if (tooLong_) return false;
    spanning_.clear();
    bool started = false;  // some byte of this line has been read
    std::string_view text;
    for (;;) {
        if (!piece_.more()) {
            if (fill()) continue;
            if (!started) return false;
            text = spanning_;  // the last line, without a line end
            break;
        }
        bool ended = false;
        const std::string_view part = piece_.next(ended);
        if (spanning_.size() + part.size() > kPuzzleTextLimit) {
            tooLong_ = true;
            ++number_;
            return false;
        }
        started = true;
        if (!ended) {
            spanning_ += part;  // the line goes on in the next read
            continue;
        }
        if (spanning_.empty()) {
            text = part;
        } else {
            spanning_ += part;
            text = spanning_;
        }
        skipLf_ = piece_.endsInCr();
        break;
    }
    line = textLine(++number_, text);
    return true;
}

CollectionReader::CollectionReader(ByteSource& source, bool plainFirstLine)
    : source_(source), lines_(source), plainFirstLine_(plainFirstLine) {}

void CollectionReader::hold(const TextLine& line) {
    heldLines_.push_back({line.number, held_.size(), line.text.size(), line.commented});
    held_ += line.text;
}

TextLine CollectionReader::heldLine(std::size_t i) const {
    const HeldLine& h = heldLines_[i];
    return {h.number, std::string_view(held_).substr(h.offset, h.size), h.commented};
}

const std::vector<TextLine>* CollectionReader::giveHeldOneByOne() {
    out_.assign(1, heldLine(nextHeld_++));
    oneByOne_ = nextHeld_ < heldLines_.size();
    given_ = true;
    return &out_;
}

const std::vector<TextLine>* CollectionReader::flush() {
    out_.clear();
    for (std::size_t i = 0; i < heldLines_.size(); ++i) out_.push_back(heldLine(i));
    Parsed whole;
    ParseError ignored;
    // Several lines that together make one candidate string or pencil-mark grid are one
    // puzzle, even when each line would pass for a puzzle line by itself. These are the
    // first formats that recognising the puzzle tries, so what they read is its reading.
    bool onePuzzle = out_.size() == 1;
    if (!onePuzzle && parseAs(Format::Sukaku, out_, whole.puzzle, ignored)) {
        whole.format = Format::Sukaku;
        onePuzzle = true;
    } else if (!onePuzzle && hasCandidateGroup(out_) && parseAs(Format::Marks, out_, whole.puzzle, ignored)) {
        whole.format = Format::Marks;
        onePuzzle = true;
    }
    if (!onePuzzle && isPuzzleLine(out_.front())) return giveHeldOneByOne();
    if (out_.size() > 1 && onePuzzle) parsed_ = whole;
    given_ = true;
    return &out_;
}

ParseError CollectionReader::runsPast(std::int64_t line) const {
    return {line, 1,
            {GW_WORDS("Puzzle text", "a puzzle runs past %1 KiB, more than any format takes"),
             {std::to_string(kPuzzleTextLimit / 1024)}}};
}

bool CollectionReader::parse(std::optional<Format> format, Parsed& out, ParseError& error) const {
    if (parsed_ && (!format || *format == parsed_->format)) {
        out = *parsed_;
        return true;
    }
    return parsePuzzle(out_, format, out, error);
}

const std::vector<TextLine>* CollectionReader::next() {
    parsed_.reset();
    if (oneByOne_) return giveHeldOneByOne();
    if (given_) {
        held_.clear();
        heldLines_.clear();
        nextHeld_ = 0;
        given_ = false;
    }
    if (stopAfterHeld_) {
        tooLong_ = stopAfterHeld_;
        stopAfterHeld_.reset();
    }
    if (tooLong_) return nullptr;
    TextLine line;
    while (lines_.next(line)) {
        if (line.number == 1 && plainFirstLine_ && !line.commented) {
            // The line format reads such a line the same way.
            Parsed plain;
            if (parsePuzzleString(line.text, plain.puzzle)) {
                hold(line);
                giveHeldOneByOne();
                parsed_ = plain;
                return &out_;
            }
        }
        if (nonSpaceCount(line.text) == 0) {
            // A line that is blank as written ends a puzzle; one that holds only a comment
            // does not, so a grid may carry its header lines.
            if (line.commented) continue;
            run_ = false;
            if (!heldLines_.empty()) return flush();
            continue;
        }
        hold(line);
        if (run_) return giveHeldOneByOne();
        if (held_.size() > kPuzzleTextLimit) {
            // Too long for any one puzzle: lines that are puzzles by themselves, or no puzzle.
            if (!isPuzzleLine(heldLine(0))) {
                tooLong_ = runsPast(heldLines_.front().number);
                return nullptr;
            }
            run_ = true;
            return giveHeldOneByOne();
        }
    }
    if (lines_.tooLong()) {
        // A line too long to read: a puzzle of its own among puzzle lines, after the lines
        // before it; otherwise the end of the puzzle that it belongs to.
        if (run_ || heldLines_.empty() || isPuzzleLine(heldLine(0))) {
            stopAfterHeld_ = runsPast(lines_.number());
            if (heldLines_.empty()) return next();
            return giveHeldOneByOne();
        }
        tooLong_ = runsPast(heldLines_.front().number);
        return nullptr;
    }
    if (!source_.error().empty() || heldLines_.empty()) return nullptr;
    return flush();
}

bool parsePuzzle(const std::vector<TextLine>& given, std::optional<Format> format, Parsed& out, ParseError& error) {
    // Blank lines and comment lines say nothing about the puzzle.
    std::vector<TextLine> lines;
    for (const TextLine& line : given)
        if (nonSpaceCount(line.text) > 0) lines.push_back(line);
    if (lines.empty()) return fail(error, given.empty() ? 1 : given.front().number, 1, said(GW_WORDS("Puzzle text", "there is no puzzle here")));
    if (!format) return recognise(lines, out, error);
    out.format = *format;
    return parseAs(*format, lines, out.puzzle, error);
}

bool parsePuzzleString(std::string_view text, Puzzle& out) {
    Puzzle p;
    int n = 0;
    for (const char c : text) {
        if (isSpace(c)) continue;
        if (!isCell(c) || n == kCells) return false;
        p.digit[n++] = isGiven(c) ? std::uint8_t(c - '0') : 0;
    }
    if (n != kCells) return false;
    out = p;
    return true;
}

bool parseFirstPuzzle(ByteSource& source, std::optional<Format> format, Parsed& out, ParseError& error) {
    CollectionReader reader(source, !format);
    const std::vector<TextLine>* lines = reader.next();
    if (reader.tooLong()) {
        error = *reader.tooLong();
        return false;
    }
    if (!lines) return fail(error, 1, 1, said(GW_WORDS("Puzzle text", "there is no puzzle here")));
    return reader.parse(format, out, error);
}

bool parseFirstPuzzle(std::string_view text, std::optional<Format> format, Parsed& out, ParseError& error) {
    TextSource source(text);
    return parseFirstPuzzle(source, format, out, error);
}

}  // namespace gw
