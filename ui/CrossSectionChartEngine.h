#pragma once

// The chart of a line's losses against the cross-section of its wire, as
// the chart module draws it with Qt Charts. The module is a plugin loaded
// the first time a chart is drawn (ui/ChartModule.h), so the program does not
// load the chart libraries at start-up. Everything the chart shows comes in
// ready to show: texts in the interface language, numbers written by the
// program's display rules.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QtPlugin>

class QFont;
class QPainter;
class QPalette;
class QRectF;
class QWidget;

struct CrossSectionChartData {
    QString title;
    QString crossSectionAxis; // bottom
    QString lossesAxis;       // left, kWh
    QString costAxis;         // right, roubles; empty: no right axis
    QString ownLegend;
    QString otherLegend;
    QStringList sections; // one bar each, in order
    QList<double> losses; // kWh for each bar; NaN where there is no number
    int own = -1;         // the bar of the line's own cross-section
    // The left axis from 0 to its top: kWh at each tick and its label; the
    // right axis labels the same ticks with their cost.
    QList<QPair<double, QString>> lossTicks;
    QStringList costTicks;
};

class CrossSectionChartEngine {
public:
    virtual ~CrossSectionChartEngine() = default;

    // A widget that shows a chart; Show() puts the data in.
    virtual QWidget* CreateView(QWidget* parent) = 0;
    // Shows `data` in a view made by CreateView, in the view's palette and font.
    virtual void Show(QWidget* view, const CrossSectionChartData& data) = 0;
    // Paints the chart into `area` of any painter, with vector operations, so
    // a PDF or a printer gets it sharp; the chart is laid out at the size the
    // area has on the painter's device, with the font at its own size.
    virtual void Paint(QPainter& painter, const QRectF& area, const CrossSectionChartData& data,
                       const QPalette& palette, const QFont& font) = 0;
};

#define CrossSectionChartEngine_iid "org.brimsota.CrossSectionChartEngine/1"
Q_DECLARE_INTERFACE(CrossSectionChartEngine, CrossSectionChartEngine_iid)
