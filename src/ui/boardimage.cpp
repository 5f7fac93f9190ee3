// SPDX-License-Identifier: GPL-3.0-or-later
// The board drawn into PNG, SVG and PDF bytes in memory, then saved as Save saves a board.
#include "ui/boardimage.h"

#include "snapshot/files.h"
#include "snapshot/messagetext.h"
#include "ui/boardpainter.h"
#include "version.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#if GW_SVG_EXPORT
#include <QSvgGenerator>
#endif

#include <string_view>

namespace {

// The PNG's pixels per window pixel: sharp on a high-density screen or in a document.
constexpr int kPngScale = 2;
constexpr int kScreenDpi = 96;

// A build without Qt SVG (the Windows one) exports PNG and PDF only.
#if GW_SVG_EXPORT
constexpr gw::Sentence kNotAnImageName = GW_WORDS("Error", "cannot export to %1: the name must end in .png, .svg or .pdf");
#else
constexpr gw::Sentence kNotAnImageName = GW_WORDS("Error", "cannot export to %1: the name must end in .png or .pdf");
#endif

QString title() { return QStringLiteral("Gridwinkle board"); }

}  // namespace

gw::Words writeBoardImage(const BoardPainter& painter, const std::string& path) {
    const QString suffix = QFileInfo(QString::fromStdString(path)).suffix().toLower();
    const QSize size = BoardPainter::layoutSize();  // the same at any zoom
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bool failed = false;
    if (suffix == QLatin1String("png")) {
        QImage image(size * kPngScale, QImage::Format_RGB32);
        image.fill(Qt::white);
        const int dotsPerMetre = qRound(kPngScale * kScreenDpi / 0.0254);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        failed = !painter.print(image).empty() || !image.save(&buffer, "PNG");
#if GW_SVG_EXPORT
    } else if (suffix == QLatin1String("svg")) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setResolution(kScreenDpi);
        svg.setTitle(title());
        failed = !painter.print(svg).empty();
#endif
    } else if (suffix == QLatin1String("pdf")) {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(kScreenDpi);
        pdf.setPageSize(QPageSize(QSizeF(size) * 72.0 / kScreenDpi, QPageSize::Point, title(), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setTitle(title());
        pdf.setCreator(QStringLiteral("Gridwinkle %1").arg(QString::fromUtf8(gw::kVersion.data(), gw::kVersion.size())));
        failed = !painter.print(pdf).empty();
    } else {
        return {kNotAnImageName, {gw::quotedPath(path)}};
    }
    if (failed)
        return {GW_WORDS("Error", "cannot export to %1: the board could not be drawn"), {gw::quotedPath(path)}};
    return gw::replaceFile(path, std::string_view(bytes.constData(), std::size_t(bytes.size())));
}
