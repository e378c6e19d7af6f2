// The chart module: the chart of a line's losses against the cross-section
// of its wire, drawn with Qt Charts. A plugin of its own, so the program
// loads the chart libraries only when it first draws a chart.

#include "ui/CrossSectionChartEngine.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QLegend>
#include <QObject>
#include <QPaintDevice>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QStackedBarSeries>

#include <cmath>

namespace {

// Blends two colours channel by channel: share 0 gives a, share 1 gives b, and the result is
// opaque. Black text on a white window at share 0.82 gives 0.82 in every channel, a light grey.
QColor Mix(const QColor& a, const QColor& b, double share) {
    return QColor::fromRgbF(a.redF() * (1 - share) + b.redF() * share,
                            a.greenF() * (1 - share) + b.greenF() * share,
                            a.blueF() * (1 - share) + b.blueF() * share);
}

// Colours derived in ColoursOf: own fills the highlighted cross-section's bar, other every
// remaining bar.
struct Colours {
    QColor background;
    QColor text;
    QColor grid;
    QColor axis;
    QColor own;
    QColor other;
};

// Every colour from the palette, so the chart reads under any style.
Colours ColoursOf(const QPalette& palette) {
    Colours c;
    c.background = palette.color(QPalette::Window);
    c.text = palette.color(QPalette::WindowText);
    c.grid = Mix(c.text, c.background, 0.82);
    c.axis = Mix(c.text, c.background, 0.45);
    c.own = palette.color(QPalette::Highlight);
    c.other = Mix(c.own, c.background, 0.55);
    return c;
}

// Gives every axis the same fonts and colours, with a bold title; only the losses axis turns grid
// lines on.
void Style(QAbstractAxis* axis, const Colours& c, const QFont& font, bool grid) {
    QFont title = font;
    title.setBold(true);
    axis->setLabelsFont(font);
    axis->setLabelsColor(c.text);
    axis->setTitleFont(title);
    axis->setTitleBrush(c.text);
    axis->setLinePenColor(c.axis);
    axis->setGridLineVisible(grid);
    axis->setGridLineColor(c.grid);
    axis->setMinorGridLineVisible(false);
}

// A value axis from 0 to the top tick, labelled at the ticks.
QCategoryAxis* TickAxis(const CrossSectionChartData& data, const QStringList& labels) {
    auto* axis = new QCategoryAxis;
    axis->setStartValue(0);
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // Pairs tick i's position with label i and stops at the shorter list. With no ticks the range
    // is 0 to 1, otherwise it ends at the last tick's value.
    for (qsizetype i = 0; i < data.lossTicks.size() && i < labels.size(); ++i)
        axis->append(labels[i], data.lossTicks[i].first);
    axis->setRange(0, data.lossTicks.isEmpty() ? 1 : data.lossTicks.last().first);
    return axis;
}

void Fill(QChart* chart, const CrossSectionChartData& data, const QPalette& palette,
          const QFont& font) {
    // Clears what an earlier call added, so Show can refill the same chart; removeAxis hands the
    // axis back, so each one is deleted here.
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    const Colours c = ColoursOf(palette);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundBrush(c.background);
    chart->setBackgroundPen(Qt::NoPen);
    chart->setBackgroundRoundness(0);
    chart->setDropShadowEnabled(false);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    QFont title = font;
    title.setBold(true);
    chart->setTitleFont(title);
    chart->setTitleBrush(c.text);
    chart->setTitle(data.title);
    chart->legend()->setFont(font);
    chart->legend()->setLabelColor(c.text);
    chart->legend()->setAlignment(Qt::AlignBottom);

    auto* other = new QBarSet(data.otherLegend);
    auto* own = new QBarSet(data.ownLegend);
    for (auto [set, colour] : {std::pair{other, c.other}, std::pair{own, c.own}}) {
        set->setColor(colour);
        set->setPen(Qt::NoPen);
    }
    // Each section adds its loss to one set and 0 to the other, so the stack shows the highlight
    // bar at index own and paler bars elsewhere. A missing or non-finite loss draws as 0, and a
    // negative one is clamped: {3.2, NaN, -1} with own 0 gives own {3.2, 0, 0}.
    for (qsizetype i = 0; i < data.sections.size(); ++i) {
        const double kWh = i < data.losses.size() && std::isfinite(data.losses[i])
                               ? std::max(data.losses[i], 0.0)
                               : 0.0;
        *own << (i == data.own ? kWh : 0.0);
        *other << (i == data.own ? 0.0 : kWh);
    }
    // The other set goes in first, so it comes first in the stack and the legend.
    auto* series = new QStackedBarSeries;
    series->append(other);
    series->append(own);
    series->setBarWidth(0.6);
    chart->addSeries(series);

    auto* sections = new QBarCategoryAxis;
    sections->append(data.sections);
    sections->setTitleText(data.crossSectionAxis);
    Style(sections, c, font, false);
    chart->addAxis(sections, Qt::AlignBottom);
    series->attachAxis(sections);

    QStringList lossLabels;
    for (const auto& tick : data.lossTicks)
        lossLabels << tick.second;
    QCategoryAxis* losses = TickAxis(data, lossLabels);
    losses->setTitleText(data.lossesAxis);
    Style(losses, c, font, true);
    chart->addAxis(losses, Qt::AlignLeft);
    series->attachAxis(losses);

    // The cost is the losses at the tariff: the same ticks, other labels.
    if (!data.costAxis.isEmpty()) {
        // Not attached to the series: it repeats the losses axis's range and tick positions on the
        // right, with costTicks as labels.
        QCategoryAxis* cost = TickAxis(data, data.costTicks);
        cost->setTitleText(data.costAxis);
        Style(cost, c, font, false);
        chart->addAxis(cost, Qt::AlignRight);
    }
}

// How many pixels of a screen one unit of the painter's area is: the chart is
// laid out in screen pixels, so its fonts keep their size on any device.
double ScreenPixelsPerUnit(const QPainter& painter) {
    // Takes the transform's vertical scale as the length of the transformed unit y vector, which
    // holds under rotation, then multiplies by screen DPI over device DPI. A 600 dpi printer with
    // a 96 dpi screen and no transform gives 0.16; a zero DPI or scale gives 1.
    const QPaintDevice* device = painter.device();
    const double deviceDpi = device ? device->logicalDpiY() : 96.0;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double screenDpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    const QTransform& t = painter.worldTransform();
    const double unit = std::hypot(t.m12(), t.m22());
    return deviceDpi > 0 && unit > 0 ? unit * screenDpi / deviceDpi : 1.0;
}

class CrossSectionChartModule : public QObject, public CrossSectionChartEngine {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CrossSectionChartEngine_iid)
    Q_INTERFACES(CrossSectionChartEngine)

public:
    QWidget* CreateView(QWidget* parent) override {
        // The view takes over the new chart; the parent owns the view.
        auto* view = new QChartView(new QChart, parent);
        view->setRenderHint(QPainter::Antialiasing);
        view->setFrameShape(QFrame::NoFrame);
        return view;
    }

    void Show(QWidget* view, const CrossSectionChartData& data) override {
        // A widget that CreateView did not make is not a chart view and is left as it is.
        auto* chartView = qobject_cast<QChartView*>(view);
        if (!chartView)
            return;
        Fill(chartView->chart(), data, view->palette(), view->font());
        chartView->setBackgroundBrush(view->palette().color(QPalette::Window));
    }

    void Paint(QPainter& painter, const QRectF& area, const CrossSectionChartData& data,
               const QPalette& palette, const QFont& font) override {
        if (area.isEmpty())
            return;
        // The chart added to this stack scene is deleted with it when Paint returns.
        QGraphicsScene scene;
        auto* chart = new QChart; // the scene's
        scene.addItem(chart);
        Fill(chart, data, palette, font);
        // Laid out in screen pixels and scaled into the area by render: a 3000 by 1800 area at
        // 0.16 lays out at 480 by 288, so the fonts take the share of the page that they take on
        // screen.
        const QRectF laidOut(QPointF(0, 0), area.size() * ScreenPixelsPerUnit(painter));
        chart->setGeometry(laidOut);
        scene.setSceneRect(laidOut);
        // render draws through the caller's painter, so its state is saved first and restored
        // after.
        painter.save();
        scene.render(&painter, area, laidOut, Qt::IgnoreAspectRatio);
        painter.restore();
    }
};

} // namespace

#include "CrossSectionChartModule.moc"
