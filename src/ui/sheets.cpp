// SPDX-License-Identifier: GPL-3.0-or-later
// Sheets of new puzzles: made by the ladder from one seed, drawn with plain lines and
// digits, dark on white, on as many pages as they need.
#include "ui/sheets.h"

#include "ladder/levels.h"
#include "snapshot/files.h"
#include "snapshot/messagetext.h"
#include "version.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace sheets {

namespace {

// The level as the sheet's labels name it.
const char* const kLevelCaptions[] = {
    QT_TRANSLATE_NOOP("Sheets", "Easy"),   QT_TRANSLATE_NOOP("Sheets", "Medium"),
    QT_TRANSLATE_NOOP("Sheets", "Hard"),   QT_TRANSLATE_NOOP("Sheets", "Expert"),
    QT_TRANSLATE_NOOP("Sheets", "Extreme"),
};

// Columns and rows of puzzles on a page.
QSize gridOf(int perPage) {
    // Columns by rows, whose product is the page's number of puzzles: six gives 2 × 3, twelve
    // answers 3 × 4. Other values fall to one slot, yet drawPage still counts up to perPage, so
    // sizes should have passed validPerPage first.
    switch (perPage) {
    case 2: return {1, 2};
    case 4: return {2, 2};
    case 6: return {2, 3};
    case kAnswersPerPage: return {3, 4};
    default: return {1, 1};
    }
}

// Rounds up: 13 puzzles at six a page give (13 + 5) / 6 = 3 pages, and no puzzles give none.
// `perPage` must not be 0.
int pagesFor(int count, int perPage) { return (count + perPage - 1) / perPage; }

// A 9×9 grid of `digits` (reading order, 0 open) in the square `box`.
void drawGrid(QPainter& p, const QRectF& box, const std::array<std::uint8_t, 81>& digits) {
    const double cell = box.width() / 9;
    // The white ground goes down first and without an outline, so that digits and lines lie on top
    // of it.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(box);
    QFont font = p.font();
    // Sized in pixels, so digits keep their proportion to the cell at any resolution: a cell of
    // 100 gets 62. Qt refuses a pixel size of 0, hence the floor of 1.
    font.setPixelSize(std::max(1, int(cell * 0.62)));
    p.setFont(font);
    p.setPen(Qt::black);
    for (int i = 0; i < 81; ++i) {
        if (digits[std::size_t(i)] == 0) continue;
        const QRectF square(box.left() + (i % 9) * cell, box.top() + (i / 9) * cell, cell, cell);
        p.drawText(square, Qt::AlignCenter, QString::number(digits[std::size_t(i)]));
    }
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k <= 9; ++k) {
        QPen pen(Qt::black, k % 3 == 0 ? cell * 0.07 : cell * 0.02);
        pen.setCapStyle(Qt::SquareCap);
        p.setPen(pen);
        const double at = k * cell;
        p.drawLine(QPointF(box.left() + at, box.top()), QPointF(box.left() + at, box.bottom()));
        p.drawLine(QPointF(box.left(), box.top() + at), QPointF(box.right(), box.top() + at));
    }
}

// One page's puzzles, `first` on, each with its label under it.
void drawPage(QPainter& p, const QRectF& page, int perPage, int first, const std::vector<SheetPuzzle>& puzzles,
              bool answers, const SheetRequest& request) {
    const QSize grid = gridOf(perPage);
    const double slotW = page.width() / grid.width();
    const double slotH = page.height() / grid.height();
    const double labelH = std::min(slotW, slotH) * 0.09;
    // The grid is limited by the slot's width or by what the label leaves of its height. A slot of
    // 1000 × 700 gives labelH 63 and side min(880, 586.6) = 586.6; the box then starts 12.6 down
    // and the label ends at 681.1, inside the slot.
    const double side = std::min(slotW * 0.88, slotH - labelH * 1.8);
    // The last page may hold fewer puzzles than slots; the rest stay blank.
    for (int n = 0; n < perPage && first + n < int(puzzles.size()); ++n) {
        const int number = first + n;
        const double x = page.left() + (n % grid.width()) * slotW;
        const double y = page.top() + (n / grid.width()) * slotH;
        const QRectF box(x + (slotW - side) / 2, y + (slotH - side - labelH * 1.4) / 2, side, side);
        const SheetPuzzle& puzzle = puzzles[std::size_t(number)];
        drawGrid(p, box, answers ? puzzle.solution : puzzle.puzzle.digit);
        QFont font = p.font();
        // drawGrid leaves the painter's font at digit size, so the label sets its own each time.
        font.setPixelSize(std::max(1, int(labelH * 0.6)));
        p.setFont(font);
        p.setPen(Qt::black);
        // An answer carries just the number that ends its puzzle's label, which is how the two are
        // matched on paper.
        const QString label = answers ? QString::number(number + 1) : puzzleLabel(request.level, request.seed, number);
        p.drawText(QRectF(box.left(), box.bottom() + labelH * 0.3, side, labelH), Qt::AlignCenter, label);
    }
}

}  // namespace

bool validCount(int count) { return count >= 1 && count <= kMaxCount; }
bool validPerPage(int perPage) { return perPage == 1 || perPage == 2 || perPage == 4 || perPage == 6; }

std::optional<std::vector<SheetPuzzle>> makeSheetPuzzles(const SheetRequest& request, const std::atomic<bool>* cancel,
                                                         const std::function<void(int)>& progress) {
    std::vector<SheetPuzzle> made;
    for (int i = 0; i < request.count; ++i) {
        // The index goes in beside the seed, so a puzzle's request does not depend on how many the
        // sheet holds.
        const std::optional<gw::ladder::LevelPuzzle> found =
            gw::ladder::generateLevel({request.level, false}, request.seed, std::uint64_t(i), cancel);
        // Checked once more after the puzzle is made, so a cancel that arrives meanwhile drops the
        // whole sheet. A null `cancel` means that it cannot be stopped.
        if (!found || (cancel && cancel->load())) return std::nullopt;
        SheetPuzzle sheet{found->puzzle, {}};
        // A made puzzle has one solution: the candidates that it takes are its digits.
        const gw::ladder::Survey solved = gw::ladder::survey(gw::ladder::gridOfPuzzle(found->puzzle));
        // Only a solved survey leaves one candidate in each cell, which firstDigit below relies
        // on.
        if (solved.state != gw::ladder::Result::Solved) return std::nullopt;
        for (int k = 0; k < 81; ++k)
            sheet.solution[std::size_t(k)] = std::uint8_t(gw::ladder::firstDigit(solved.possible[std::size_t(k)]));
        made.push_back(sheet);
        if (progress) progress(i + 1);
    }
    return made;
}

int sheetPageCount(const SheetRequest& request) {
    // Must agree with the loops of drawSheet: 13 puzzles at six a page with answers are 3 + 2 = 5
    // pages.
    return pagesFor(request.count, request.perPage) + (request.answers ? pagesFor(request.count, kAnswersPerPage) : 0);
}

// The level's value indexes kLevelCaptions, so the captions must stay in the order of the enum.
// The caption is translated by itself before it goes into the pattern.
QString puzzleLabel(gw::ladder::Level level, std::uint64_t seed, int number) {
    //: Under each printed puzzle: its level, then the seed and number that make it again.
    return QCoreApplication::translate("Sheets", "%1 · seed %2 · %3")
        .arg(QCoreApplication::translate("Sheets", kLevelCaptions[std::size_t(level)]))
        .arg(seed)
        .arg(number + 1);
}

bool drawSheet(QPagedPaintDevice& device, const SheetRequest& request, const std::vector<SheetPuzzle>& puzzles) {
    QPainter p;
    if (!p.begin(&device)) return false;
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF page(0, 0, device.width(), device.height());
    const int count = int(puzzles.size());
    bool first = true;
    for (int at = 0; at < count; at += request.perPage) {
        // Painting begins on a page that is already open, so a new one is asked for only before
        // the later pages; asking after each would leave a blank page at the end.
        if (!first) device.newPage();
        first = false;
        drawPage(p, page, request.perPage, at, puzzles, false, request);
    }
    if (request.answers) {
        for (int at = 0; at < count; at += kAnswersPerPage) {
            // Always a new page here, since a page of puzzles comes before: answers never share a
            // page with puzzles.
            device.newPage();
            drawPage(p, page, kAnswersPerPage, at, puzzles, true, request);
        }
    }
    return p.end();
}

gw::Words writeSheetPdf(const std::string& path, const SheetRequest& request, const std::vector<SheetPuzzle>& puzzles) {
    // The document is built in memory, and the file at `path` is touched only by replaceFile at
    // the end, so a failed drawing leaves an old file as it was.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the writer's life before `bytes` is read.
        QPdfWriter pdf(&buffer);
        // At 300 dots per inch the 180 mm between the side margins are about 2126 pixels, the
        // width that drawPage divides.
        pdf.setResolution(300);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                      QPageLayout::Millimeter));
        // The title and creator come from the request alone: one seed, one document.
        pdf.setTitle(QStringLiteral("Gridwinkle puzzles, seed %1").arg(request.seed));
        pdf.setCreator(QStringLiteral("Gridwinkle %1").arg(QString::fromUtf8(gw::kVersion.data(), gw::kVersion.size())));
        if (!drawSheet(pdf, request, puzzles))
            return {GW_WORDS("Error", "cannot write %1: the sheet could not be drawn"), {gw::quotedPath(path)}};
    }
    return gw::replaceFile(path, std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

}  // namespace sheets
