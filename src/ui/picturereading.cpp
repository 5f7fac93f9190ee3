// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/picturereading.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QStringList>

#if GW_PDF_PICTURES
#include <QPdfDocument>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>

namespace picturereading {

// Routes each picture to gw's grid reader and hands back its result, a puzzle or an error.
// readFile chooses the route: a PDF has its first page rendered, PNG, JPEG and unrecognised files
// go over by path, and the rest is decoded by Qt. Rendered pages and decoded images meet in
// readImage, which flattens them to packed eight-bit grey rows. Errors carry a kind, from which
// refusal picks the sentence for the user.
bool available() { return GW_HAVE_PICTURES; }

QString fileFilter() {
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        if (format != "svg" && format != "svgz") patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    // This is an ordinary if, so the macro needs a value, 0 or 1, in every build; left undefined
    // it would not compile.
    if (GW_PDF_PICTURES) patterns << QStringLiteral("*.pdf");
    patterns.removeDuplicates();
    return QCoreApplication::translate("MainWindow", "Pictures (%1)").arg(patterns.join(QLatin1Char(' '))) +
           QStringLiteral(";;") + QCoreApplication::translate("MainWindow", "All files (*)");
}

#if GW_HAVE_PICTURES

namespace {

// Enough for the largest picture the reader takes, decoded as 32-bit colour.
constexpr int kDecodeLimitMiB = int(gw::kMostPicturePixels * 4 / (1 << 20)) + 16;

std::string utf8(const QString& text) { return text.toStdString(); }

gw::PictureResult damaged(const QString& path, const QString& why) {
    return {std::nullopt, {gw::PictureError::Kind::NotPicture, utf8(path) + " is damaged: " + utf8(why)}};
}

#if GW_PDF_PICTURES
// A PDF's first page longer side in pixels as it is rendered for the reader: a page of
// print at some 250 dots an inch, a screenshot's grid at several times its size.
constexpr int kPdfPageSide = 2800;

// Goes by the first five bytes, not the file's name. A file that is shorter or cannot be opened
// gives false and takes the picture route in readFile.
bool isPdf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-";
}

// The first page of a PDF, rendered on white and read as a picture is.
gw::PictureResult readPdf(const QString& path) {
    QPdfDocument document;
    const QPdfDocument::Error error = document.load(path);
    if (error == QPdfDocument::Error::FileNotFound)
        return {std::nullopt, {gw::PictureError::Kind::Unreadable, "cannot read " + utf8(path)}};
    if (error != QPdfDocument::Error::None || document.pageCount() < 1)
        return damaged(path, QStringLiteral("its first page cannot be rendered"));
    const QSizeF points = document.pagePointSize(0);
    const double longer = std::max(points.width(), points.height());
    // Guards the division below: a page of zero size would give an infinite scale.
    if (!(longer > 0)) return damaged(path, QStringLiteral("its first page has no size"));
    const double scale = kPdfPageSide / longer;
    // An A4 page of 595 × 842 points has the scale 2800 / 842, about 3.325, and becomes 1979 ×
    // 2800 pixels. The floor of 1 keeps a very narrow page from rounding to a width of 0.
    const QSize size(std::max(1, int(std::lround(points.width() * scale))), std::max(1, int(std::lround(points.height() * scale))));
    const QImage page = document.render(0, size);
    if (page.isNull()) return damaged(path, QStringLiteral("its first page cannot be rendered"));
    return readImage(page, path);
}
#endif

}  // namespace

gw::PictureResult readImage(const QImage& image, const QString& name) {
    if (auto refusal = gw::pictureSizeError(image.width(), image.height(), utf8(name))) return {std::nullopt, *refusal};
    QImage flat = image;
    if (flat.hasAlphaChannel()) {
        // Transparency is laid on white, as on a page.
        flat = QImage(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter painter(&flat);
        painter.drawImage(0, 0, image);
    }
    const QImage grey = flat.convertToFormat(QImage::Format_Grayscale8);
    if (grey.isNull()) return {std::nullopt, {gw::PictureError::Kind::NotPicture, utf8(name) + " cannot be decoded"}};
    gw::GreyPicture picture;
    picture.width = grey.width();
    picture.height = grey.height();
    picture.pixels.resize(std::size_t(picture.width) * std::size_t(picture.height));
    // Rows are copied one by one because QImage pads each scan line to a multiple of four bytes:
    // at a width of 50, a line takes 52 bytes there and 50 in the packed buffer.
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(picture.pixels.data() + std::size_t(y) * std::size_t(picture.width), grey.constScanLine(y),
                    std::size_t(picture.width));
    return gw::readPictureGrey(picture, utf8(name));
}

gw::PictureResult readFile(const QString& path) {
#if GW_PDF_PICTURES
    if (isPdf(path)) return readPdf(path);
#endif
    QImageReader reader(path);
    const QByteArray format = reader.format();
    // What gridwinkle-cli reads is read by the same code, to the byte.
    if (format.isEmpty() || format == "png" || format == "jpeg" || format == "jpg") return gw::readPictureFile(utf8(path));
    // The size is asked for before decoding, so a picture of a wrong size is refused without its
    // pixels being read. Some formats do not give it; then the check in readImage, after decoding,
    // is the one that counts.
    const QSize size = reader.size();
    if (size.isValid())
        if (auto refusal = gw::pictureSizeError(size.width(), size.height(), utf8(path))) return {std::nullopt, *refusal};
    QImageReader::setAllocationLimit(std::max(QImageReader::allocationLimit(), kDecodeLimitMiB));
    // Applies the orientation stored in the file, as cameras do, and must be set before read().
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull()) return damaged(path, reader.errorString());
    return readImage(image, path);
}

// Only the kind chooses the sentence; the English text inside the error is not used. NoGrid leaves
// the switch for the last return, which also gives the function a result for a kind without a
// case.
gw::Words refusal(const gw::PictureError& error, const QString& name) {
    const gw::Words file{utf8(name)};
    switch (error.kind) {
    case gw::PictureError::Kind::Unreadable:
        return {GW_WORDS("Picture", "%1 cannot be read."), {file}};
    case gw::PictureError::Kind::NotPicture:
        return {GW_WORDS("Picture", "%1 is not a picture, or it is damaged."), {file}};
    case gw::PictureError::Kind::BadSize:
        return {GW_WORDS("Picture", "%1 is too large or too small to read: a picture may have from 50 × 50 pixels up to 100 megapixels."), {file}};
    case gw::PictureError::Kind::NoGrid:
        break;
    }
    return {GW_WORDS("Picture", "No puzzle grid large enough to read was found in %1."), {file}};
}

#endif

}  // namespace picturereading
