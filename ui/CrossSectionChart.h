#pragma once

// The chart of a line's losses against the cross-section of its wire, made
// of the comparison of calc/CrossSectionChoice.h: the texts in the interface
// language and the numbers by the program's display rules. The chart module
// draws it; PaintCrossSectionChart puts it into any painter, for the report.

#include "calc/CrossSectionChoice.h"
#include "ui/CrossSectionChartEngine.h"
#include "ui/ProgramNumberFormat.h"

#include <QPalette>

#include <string>

class QFont;
class QPainter;
class QRectF;

CrossSectionChartData MakeCrossSectionChartData(const calc::CrossSectionChoice& choice,
                                                const std::string& lineName, double tariff,
                                                const calc::NumberFormat& fmt);

// Black on white, for paper.
QPalette PaperPalette();

// Paints the chart of a trunk or branch line at the tariff into `area`, with
// vector operations. False, with nothing painted, for a line typed in by
// hand or when the chart module cannot be loaded.
bool PaintCrossSectionChart(QPainter& painter, const QRectF& area, const calc::NetworkLine& line,
                            double tariff, const QFont& font,
                            const QPalette& palette = PaperPalette(),
                            const calc::NumberFormat& fmt = ProgramNumberFormat());
