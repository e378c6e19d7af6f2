/*
 * Lays out and paints a document in two passes. The first pass measures every block's height in
 * device pixels through Metrics and assigns blocks to pages. A section moves to a fresh page when
 * it does not fit the rest of the current one but would fit a whole page. Inside a section, pages
 * break between blocks, and a chain of keep-with-next blocks travels with the block after it. The
 * second pass paints each page's blocks at their recorded positions, then a footer that can show
 * the total page count, known only after layout. Coordinates are relative to the page's paint
 * rectangle, inside the margins.
 */
#include "report/ReportLayout.h"

#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace report {
namespace {

// This margin applies on all four sides.
constexpr double kMarginMm = 15;
// The footer band is cut from the bottom of the printable height, so blocks never reach into it.
constexpr double kFooterMm = 8;    // the page number's band at the foot of the page
constexpr double kCellGapMm = 1.5; // between the cells of a row
constexpr double kRowPadMm = 0.45; // above and below the text of a row

// One block placed on a page.
struct Placed {
    // `top` is relative to the page's paint rectangle. `height` is the measured height, used again
    // as the paint area's height.
    const Block* block;
    double top;
    double height;
};

} // namespace

// Pixels per millimetre come from the vertical logical DPI. For example, 1200 dpi gives 1200 /
// 25.4 ≈ 47.2 pixels a millimetre.
Metrics::Metrics(QPagedPaintDevice& device)
    : device_(device), dotsPerMm_(device.logicalDpiY() / 25.4) {}

double Metrics::TextHeight(const QFont& font, const QString& text, double width, int flags) const {
    // Empty text still counts as one line's height, so an empty paragraph keeps its place.
    if (text.isEmpty())
        return QFontMetricsF(font, &device_).height();
    const QFontMetricsF fm(font, &device_);
    // The rectangle is 1e9 pixels tall so height never limits the wrap. Word wrap is forced to
    // match how Paint draws the text.
    return fm.boundingRect(QRectF(0, 0, width, 1e9), flags | Qt::TextWordWrap, text).height();
}

TextBlock::TextBlock(QString text, QFont font, int alignment, double spaceAboveMm,
                     double spaceBelowMm, bool heading)
    : text_(std::move(text)), font_(std::move(font)), alignment_(alignment), above_(spaceAboveMm),
      below_(spaceBelowMm), heading_(heading) {}

double TextBlock::Height(const Metrics& m, double width) const {
    // Space above, wrapped text and space below, all in pixels.
    return m.Mm(above_) + m.TextHeight(font_, text_, width, alignment_) + m.Mm(below_);
}

void TextBlock::Paint(QPainter& painter, const Metrics& m, const QRectF& area) const {
    painter.setFont(font_);
    // The area shrinks by the same spacing that Height added. AlignTop and wrapping match the
    // measurement.
    painter.drawText(area.adjusted(0, m.Mm(above_), 0, -m.Mm(below_)),
                     alignment_ | Qt::AlignTop | Qt::TextWordWrap, text_);
}

RowBlock::RowBlock(std::vector<Cell> cells, QFont font, bool ruleBelow)
    : cells_(std::move(cells)), font_(std::move(font)), rule_(ruleBelow) {}

double RowBlock::Height(const Metrics& m, double width) const {
    double height = 0;
    for (const Cell& cell : cells_)
        height =
            std::max(height, m.TextHeight(font_, cell.text, cell.share * width - m.Mm(kCellGapMm),
                                          cell.alignment));
    // Padding is added above and below the text.
    return height + 2 * m.Mm(kRowPadMm);
}

void RowBlock::Paint(QPainter& painter, const Metrics& m, const QRectF& area) const {
    painter.setFont(font_);
    double x = area.left();
    for (const Cell& cell : cells_) {
        const double width = cell.share * area.width();
        const QRectF box(x, area.top() + m.Mm(kRowPadMm), width - m.Mm(kCellGapMm),
                         area.height() - 2 * m.Mm(kRowPadMm));
        painter.drawText(box, cell.alignment | Qt::AlignTop | Qt::TextWordWrap, cell.text);
        // x moves by the full share, so the gap stays as blank room at each cell's right edge.
        x += width;
    }
    if (rule_) {
        // The gray 0.2 mm pen is restored after the rule, so later drawing keeps the painter's own
        // pen.
        painter.save();
        painter.setPen(QPen(Qt::gray, m.Mm(0.2)));
        painter.drawLine(area.bottomLeft(), area.bottomRight());
        painter.restore();
    }
}

PaintedBlock::PaintedBlock(double heightMm, Painter paint)
    : heightMm_(heightMm), paint_(std::move(paint)) {}

// The width is ignored: the picture's height is fixed in millimetres.
double PaintedBlock::Height(const Metrics& m, double) const {
    return m.Mm(heightMm_);
}

void PaintedBlock::Paint(QPainter& painter, const Metrics&, const QRectF& area) const {
    // save and restore keep the painting function's pen, brush or transform from reaching the
    // blocks that follow.
    painter.save();
    paint_(painter, area);
    painter.restore();
}

ImageBlock::ImageBlock(QImage image, QString text, QFont font)
    : image_(std::move(image)), text_(std::move(text)), font_(std::move(font)) {}

QSizeF ImageBlock::ImageSize(const Metrics& m) const {
    // A 96-pixel-wide image is one inch, 25.4 mm, wide on paper, whatever the device's resolution.
    constexpr double kScreenMmPerPixel = 25.4 / 96;
    return {m.Mm(image_.width() * kScreenMmPerPixel), m.Mm(image_.height() * kScreenMmPerPixel)};
}

double ImageBlock::TextWidth(const Metrics& m, double width) const {
    // The text gets what is left beside the image minus a 4 mm gap, but never less than a third of
    // the width. For example, width 180 mm and image 150 mm give 26 mm, so the column becomes 60
    // mm.
    return std::max(width - ImageSize(m).width() - m.Mm(4), width / 3);
}

double ImageBlock::Height(const Metrics& m, double width) const {
    // Empty text counts as zero here, although TextHeight would report one line for it.
    const double text = text_.isEmpty() ? 0 : m.TextHeight(font_, text_, TextWidth(m, width), 0);
    return std::max(ImageSize(m).height(), text) + m.Mm(2);
}

void ImageBlock::Paint(QPainter& painter, const Metrics& m, const QRectF& area) const {
    const QSizeF size = ImageSize(m);
    // A null image has size 0×0, so it takes no room and nothing is drawn.
    if (!image_.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(QRectF(area.topLeft(), size), image_);
    }
    const double textWidth = TextWidth(m, area.width());
    painter.setFont(font_);
    const double textHeight = m.TextHeight(font_, text_, textWidth, 0);
    // The text stands level with the middle of the image.
    const double top = area.top() + std::max(0.0, (size.height() - textHeight) / 2);
    // The text column is aligned to the area's right edge.
    painter.drawText(QRectF(area.right() - textWidth, top, textWidth, textHeight),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text_);
}

void SetUpPage(QPagedPaintDevice& device) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                     QPageLayout::Millimeter));
}

int PaintDocument(const Document& document, QPagedPaintDevice& device) {
    const Metrics m(device);
    // The paint rectangle excludes the margins, so y = 0 is the top margin's edge.
    const QRectF paper = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const double width = paper.width();
    const double bottom = paper.height() - m.Mm(kFooterMm);

    // Lay out first, so that every page knows the page count.
    std::vector<std::vector<Placed>> pages(1);
    double y = 0;
    const auto newPage = [&] {
        // A page that is still empty is reused rather than followed by a blank one.
        if (!pages.back().empty())
            pages.emplace_back();
        y = 0;
    };
    for (const Section& section : document.sections) {
        std::vector<double> heights;
        double total = 0;
        for (const auto& block : section.blocks) {
            heights.push_back(block->Height(m, width));
            total += heights.back();
        }
        // Only a section that fits on one page is moved whole. For example, A4 is 297 mm tall;
        // minus 30 mm of margins and 8 mm of footer, 259 mm is usable. With y at 200 mm, an 80 mm
        // section gives 280 > 259, so it starts a new page. A taller section starts where it is
        // and breaks between its blocks.
        if (y + total > bottom && total <= bottom)
            newPage();
        for (std::size_t i = 0; i < section.blocks.size(); ++i) {
            double needed = heights[i];
            // A heading keeps the block after it company.
            for (std::size_t j = i;
                 j + 1 < section.blocks.size() && section.blocks[j]->KeepWithNext(); ++j)
                needed += heights[j + 1];
            // The `y > 0` test places a block too tall for a page at the top of a fresh page,
            // where it overflows, rather than breaking before it without end.
            if (y + needed > bottom && y > 0)
                newPage();
            pages.back().push_back({section.blocks[i].get(), y, heights[i]});
            y += heights[i];
        }
    }

    QPainter painter;
    // On failure, the layout has been done but nothing is painted, and the caller sees 0 pages.
    if (!painter.begin(&device))
        return 0;
    painter.setPen(Qt::black);
    const int count = static_cast<int>(pages.size());
    for (int page = 0; page < count; ++page) {
        // The painter stays active across pages. The device starts a new page before every page
        // but the first.
        if (page > 0)
            device.newPage();
        for (const Placed& placed : pages[static_cast<std::size_t>(page)]) {
            // Each block paints between save and restore, so one block's font or pen cannot leak
            // into the next.
            painter.save();
            placed.block->Paint(painter, m, QRectF(0, placed.top, width, placed.height));
            painter.restore();
        }
        if (document.pageNumber) {
            painter.setFont(document.footerFont);
            // The footer fills the band from `bottom` down to the paint rectangle's foot. Pages
            // are numbered from 1 out of `count`.
            painter.drawText(QRectF(0, bottom, width, paper.height() - bottom),
                             Qt::AlignHCenter | Qt::AlignBottom,
                             document.pageNumber(page + 1, count));
        }
    }
    painter.end();
    return count;
}

} // namespace report
