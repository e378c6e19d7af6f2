/*
 * Turns a cross-section comparison into chart data that is ready to show, and paints that data
 * through the loaded chart module. MakeCrossSectionChartData formats each section and loss and
 * builds the left-axis ticks from the largest finite loss. It adds cost labels for the right axis
 * only at a usable tariff. PaintCrossSectionChart runs the comparison itself, so a report needs no
 * open dialog.
 */
#include "ui/CrossSectionChart.h"

#include "calc/OutputText.h"
#include "resources/ResourceStrings.h"
#include "ui/ChartModule.h"

#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// The cost of each tick: roubles to 2 decimals, or every digit where the
// rounding would make two ticks look alike (a tiny tariff).
QStringList CostLabels(const QList<QPair<double, QString>>& ticks, double tariff,
                       const calc::NumberFormat& fmt) {
    // The rounded labels are tried first. When two of them coincide, every digit is shown instead.
    // If even those repeat, the empty list leaves the chart without a right axis.
    for (const bool rounded : {true, false}) {
        QStringList labels;
        for (const auto& tick : ticks) {
            const long double cost = static_cast<long double>(tick.first) * tariff;
            labels << Q(rounded ? calc::LabelRounded(cost, 2, fmt)
                                : calc::FormatGeneral(cost, fmt));
        }
        if (QSet<QString>(labels.begin(), labels.end()).size() == labels.size())
            return labels;
    }
    return {};
}

} // namespace

CrossSectionChartData MakeCrossSectionChartData(const calc::CrossSectionChoice& choice,
                                                const std::string& lineName, double tariff,
                                                const calc::NumberFormat& fmt) {
    CrossSectionChartData data;
    double highest = 0;
    for (const calc::CrossSectionPoint& p : choice.points) {
        data.sections << Q(calc::FormatGeneral(p.crossSection, fmt));
        // NaN keeps a slot for a section without a number, so sections and losses stay the same
        // length and share indices.
        data.losses << (p.losses ? *p.losses : std::numeric_limits<double>::quiet_NaN());
        if (p.losses && std::isfinite(*p.losses))
            highest = std::max(highest, *p.losses);
    }
    // choice.own indexes points, so it is read only when at least one point exists. -1 marks no
    // bar.
    data.own = choice.points.empty() ? -1 : static_cast<int>(choice.own);

    const bool ownComputed = !choice.points.empty() && choice.points[choice.own].losses;
    if (ownComputed && choice.period)
        data.title =
            Q(res::Get(res::Str::ChoiceChartTitle, {lineName, std::to_string(*choice.period)}));
    else
        data.title = Q(res::Get(res::Str::ChoiceChartStopped, {lineName}));
    data.crossSectionAxis = Q(res::Get(res::Str::ChoiceAxisCrossSection));
    data.lossesAxis = Q(res::Get(res::Str::ChoiceAxisLosses));
    data.otherLegend = Q(res::Get(res::Str::ChoiceLegendOther));
    if (data.own >= 0)
        data.ownLegend =
            Q(res::Get(res::Str::ChoiceLegendOwn, {data.sections[data.own].toStdString()}));

    const calc::AxisScale scale = calc::NiceScale(highest);
    // Rounding rather than truncating keeps a ratio such as 4.9999 for a top of 1000 at a step of
    // 200 from dropping the last tick.
    const int steps = static_cast<int>(std::lround(scale.top / scale.step));
    for (int i = 0; i <= steps; ++i) {
        // The last tick takes the top itself rather than steps × step, so its value and label
        // match the scale exactly.
        const double kWh = i == steps ? scale.top : i * scale.step;
        data.lossTicks.append({kWh, Q(calc::FormatGeneral(kWh, fmt))});
    }
    // A zero, negative, NaN or infinite tariff leaves both costTicks and costAxis empty.
    if (tariff > 0 && std::isfinite(tariff)) {
        data.costTicks = CostLabels(data.lossTicks, tariff, fmt);
        if (!data.costTicks.isEmpty())
            data.costAxis = Q(res::Get(res::Str::ChoiceAxisCost));
    }
    return data;
}

QPalette PaperPalette() {
    QPalette palette(Qt::black, Qt::white);
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0x1F, 0x5F, 0xA8));
    return palette;
}

bool PaintCrossSectionChart(QPainter& painter, const QRectF& area, const calc::NetworkLine& line,
                            double tariff, const QFont& font, const QPalette& palette,
                            const calc::NumberFormat& fmt) {
    // This is checked before ChartEngine, so such a line never sets off a search for the plugin.
    if (calc::PageOf(line.kind) == calc::LinePage::None)
        return false;
    CrossSectionChartEngine* engine = ChartEngine();
    if (!engine)
        return false;
    const calc::CrossSectionChoice choice = calc::ChooseCrossSection(line, tariff, fmt);
    engine->Paint(painter, area, MakeCrossSectionChartData(choice, line.name, tariff, fmt), palette,
                  font);
    return true;
}
