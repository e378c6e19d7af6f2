/*
 * Draws the balance as one horizontal bar, either into the widget or into any other painter.
 * PaintBalancePicture clamps the inputs to non-negative finite kWh. It scales them onto a bar
 * whose full width stands for the larger of the common meter and the metered energy plus the
 * tolerance. It then paints a caption row, the coloured parts, the common meter's outline, the
 * tolerance band and a legend row. All of this runs inside save/restore, so the caller's painter
 * comes back unchanged. BalancePicture keeps a copy of the data, repaints when SetData is called,
 * and hands its own rectangle, palette and font to the same function.
 */
#include "ui/BalancePicture.h"

#include "calc/OutputText.h"
#include "resources/ResourceStrings.h"
#include "ui/ProgramNumberFormat.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Rounds to 0 decimals and formats with the program's number format, so every kWh in the picture
// reads alike.
QString KWh(double x) {
    return QString::fromStdString(calc::LabelRounded(x, 0, ProgramNumberFormat()));
}

// Puts the formatted kWh as the single argument into the resource string `id`.
QString Text(res::Str id, double x) {
    return QString::fromStdString(res::Get(id, {KWh(x).toStdString()}));
}

// NaN and infinities become 0, as do negatives (-5 gives 0), so every coordinate computed from
// these values stays finite and every part runs left to right.
double NonNegative(double x) {
    return std::isfinite(x) ? std::max(x, 0.0) : 0.0;
}

// Blends each channel linearly: share 0 gives `a` and share 1 gives `b`. With 0.55 the technical
// part takes 55% of the base colour, a paler shade of the highlight. The result is always opaque.
QColor Mix(const QColor& a, const QColor& b, double share) {
    return QColor::fromRgbF(a.redF() * (1 - share) + b.redF() * share,
                            a.greenF() * (1 - share) + b.greenF() * share,
                            a.blueF() * (1 - share) + b.blueF() * share);
}

// One part of the bar and its entry in the legend.
struct Part {
    // `from` and `to` are kWh measured from the bar's left end; `x` turns them into pixels.
    double from = 0;
    double to = 0;
    QColor fill;
    // An empty legend keeps the part on the bar but out of the legend row.
    QString legend;
};

} // namespace

void PaintBalancePicture(QPainter& painter, const QRectF& area, const BalancePictureData& data,
                         const QPalette& palette, const QFont& font) {
    const calc::BalanceFigures& f = data.figures;
    const double common = NonNegative(static_cast<double>(data.inputs.commonMeter));
    const double households = NonNegative(static_cast<double>(data.inputs.householdMeters));
    const double technical = NonNegative(f.technical);
    const double tolerance = NonNegative(f.tolerance);
    const double unexplained = NonNegative(f.unexplained);
    const double metered = households + technical; // where the balance would be even
    // The bar's full width in kWh, at least 1 so `x` never divides by zero. With common 1000,
    // metered 900 and tolerance 150, the scale is 1050: the tolerance band's right end reaches the
    // bar's right edge, and the outline stops at 1000/1050 of the width.
    const double scale = std::max({common, metered + tolerance, 1.0});

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setFont(font);
    // Measured on the device drawn on: a printer has another resolution than the screen.
    const QFontMetricsF metrics(font, painter.device());
    // The text line height is the unit of every vertical distance below.
    const double line = metrics.height();
    const QColor text = palette.color(QPalette::WindowText);
    const QColor highlight = palette.color(QPalette::Highlight);
    const QColor base = palette.color(QPalette::Base);

    // Caption, bar, tolerance band, legend: four rows of text height.
    const double barHeight = std::max(line * 1.4, area.height() - 3.5 * line);
    const QRectF bar(area.left(), area.top() + line, area.width(), barHeight);
    // Maps kWh to a pixel x linearly. With scale 1050 and a 600 px bar, 525 kWh lands 300 px from
    // the bar's left edge.
    const auto x = [&](double kWh) { return bar.left() + bar.width() * kWh / scale; };

    painter.setPen(text);
    painter.drawText(QRectF(area.left(), area.top(), area.width(), line),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     Text(res::Str::PictureCommonMeter, static_cast<double>(common)));

    // The parts, in the order the energy is accounted for.
    std::vector<Part> parts;
    // Bar parts are laid end to end: households from 0, then the technical losses up to `metered`.
    parts.push_back({0, households, highlight, Text(res::Str::PictureHouseholds, households)});
    // The legend shows f.technical as computed, while the part's extent uses the clamped value.
    parts.push_back({households, metered, Mix(highlight, base, 0.55),
                     Text(res::Str::PictureTechnical, f.technical)});
    // `rest` is what the common meter counted beyond the metered energy, and `honestRest` the
    // share of it not called unexplained. With common 1000, metered 900 and unexplained 60, the
    // grey part spans 900..940 and the red one 940..1000. With unexplained 150, the grey part is
    // empty and the red one spans 900..1050, past the outline.
    const double rest = std::max(common - metered, 0.0);
    const double honestRest = std::max(rest - unexplained, 0.0);
    parts.push_back({metered, metered + honestRest, palette.color(QPalette::Mid), QString()});
    parts.push_back({metered + honestRest, metered + honestRest + unexplained,
                     QColor(0xC6, 0x28, 0x28), Text(res::Str::PictureUnexplained, f.unexplained)});
    for (const Part& part : parts) {
        // Parts of zero or negative width are skipped; for example, the grey part is skipped
        // whenever common ≤ metered.
        if (part.to <= part.from)
            continue;
        painter.fillRect(
            QRectF(QPointF(x(part.from), bar.top()), QPointF(x(part.to), bar.bottom())), part.fill);
    }
    // The common meter's energy is the bar's outline; where the households and
    // the losses reach past it, the excess stands outside the outline.
    painter.setPen(QPen(text, 1.2));
    // No brush, so the outline leaves the fills drawn above visible.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(QPointF(x(0), bar.top()), QPointF(x(common), bar.bottom())));

    // The tolerance band around the point where the balance would be even.
    if (tolerance > 0 && std::isfinite(f.tolerance)) {
        // Half a line below the bar; the ticks reach 0.3 lines up and down, and the label ends a
        // line below the bar, before the legend row at 1.2 lines.
        const double y = bar.bottom() + line * 0.5;
        // Clamped at 0 kWh so the band never starts left of the bar.
        const double left = x(std::max(metered - tolerance, 0.0));
        const double right = x(metered + tolerance);
        painter.drawLine(QPointF(left, y), QPointF(right, y));
        painter.drawLine(QPointF(left, y - line * 0.3), QPointF(left, y + line * 0.3));
        painter.drawLine(QPointF(right, y - line * 0.3), QPointF(right, y + line * 0.3));
        painter.setPen(QPen(text, 1, Qt::DashLine));
        // The dashed line marks the metered point on the bar and joins it to the band.
        painter.drawLine(QPointF(x(metered), bar.top()), QPointF(x(metered), y));
        painter.setPen(text);
        const QString label = Text(res::Str::PictureTolerance, f.tolerance);
        const double width = metrics.horizontalAdvance(label);
        // The label goes right of the band. If it would overrun the area, it moves left of the
        // band's left tick, but never past the area's left edge.
        double labelLeft = right + line * 0.4;
        if (labelLeft + width > area.right())
            labelLeft = std::max(area.left(), left - line * 0.4 - width);
        // The 2 px of extra width keep the measured text from being clipped by rounding.
        painter.drawText(QRectF(labelLeft, y - line / 2, width + 2, line),
                         Qt::AlignLeft | Qt::AlignVCenter, label);
    }

    // The legend: a swatch and the part's kWh, left to right.
    double legendX = area.left();
    const double legendY = bar.bottom() + line * 1.2;
    for (const Part& part : parts) {
        // Only labelled parts get a swatch; the grey remainder has none.
        if (part.legend.isEmpty())
            continue;
        const QRectF swatch(legendX, legendY + line * 0.2, line * 0.8, line * 0.6);
        painter.fillRect(swatch, part.fill);
        painter.setPen(text);
        painter.drawRect(swatch);
        const double width = metrics.horizontalAdvance(part.legend);
        painter.drawText(QRectF(swatch.right() + line * 0.3, legendY, width + 2, line),
                         Qt::AlignLeft | Qt::AlignVCenter, part.legend);
        // The next entry starts one line after this entry's text; all entries share one row.
        legendX = swatch.right() + line * 0.3 + width + line;
    }
    painter.restore();
}

BalancePicture::BalancePicture(QWidget* parent) : QWidget(parent) {
    // Fixed vertically, so the widget keeps the height its size hints give.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void BalancePicture::SetData(const BalancePictureData& data) {
    // Only schedules a repaint; the drawing happens in paintEvent.
    data_ = data;
    update();
}

QSize BalancePicture::sizeHint() const {
    // Asks for 600 px of width at the minimum height; with the fixed vertical policy, that height
    // is the one the widget gets.
    return {600, minimumSizeHint().height()};
}

QSize BalancePicture::minimumSizeHint() const {
    const int line = fontMetrics().height();
    // 5.2 text lines, rounded up. With a 16 px line, 83.2 becomes 84 px.
    return {200, static_cast<int>(std::ceil(line * 5.2))};
}

void BalancePicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Leaves a pixel at each side for the half of the outline's pen that falls outside the bar's
    // left and right edges.
    PaintBalancePicture(painter, QRectF(rect()).adjusted(1, 0, -1, 0), data_, palette(), font());
}
