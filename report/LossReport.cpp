/*
 * Lays out and paints the printable loss report. The constructor computes the report's content
 * once with DescribeNetwork; Print builds a report::Document of sections in a fixed order (title,
 * balance, lines table, explanation, one section per line, method, signature) and hands it to
 * PaintDocument on the given device. Pdf prints into an in-memory PDF writer, and SavePdf writes
 * those bytes to a file. Headings and captions from the resource strings are read at each Print.
 */
#include "report/LossReport.h"

#include "calc/CrossSectionChoice.h"
#include "calc/OutputText.h"
#include "report/ReportLayout.h"
#include "resources/ResourceStrings.h"
#include "ui/BalancePicture.h"
#include "ui/ChartModule.h"
#include "ui/CrossSectionChart.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPalette>
#include <QPdfWriter>

// The formula images live in the static library's help resource.
static void InitHelpResources() {
    // Q_INIT_RESOURCE cannot be used inside a namespace, hence this static function; it registers
    // the help resource so the :/help/ image paths in MethodSection resolve.
    Q_INIT_RESOURCE(help);
}

namespace {

using report::RowBlock;
using report::Section;
using report::TextBlock;
using res::Str;

// The std::string is taken as UTF-8.
QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

QString R(Str id) {
    return Q(res::Get(id));
}

QFont Font(double points, bool bold = false) {
    // The first installed family of the list is used, so the report keeps a similar look where
    // DejaVu Sans is missing.
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

const QFont& Body() {
    // Built once on first use and reused by every section and page.
    static const QFont font = Font(9);
    return font;
}
const QFont& Bold() {
    static const QFont font = Font(9, true);
    return font;
}
const QFont& Small() {
    static const QFont font = Font(7.5);
    return font;
}

// Paper is white whatever the window's style: black text, a blue that
// prints as a mid grey.
QPalette PrintPalette() {
    // QPalette(Qt::white) derives its other roles from white; the roles set below override those
    // derived ones.
    QPalette palette(Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(0x1F, 0x5F, 0xA8));
    palette.setColor(QPalette::Mid, QColor(0xB0, 0xB0, 0xB0));
    return palette;
}

void Heading(Section& s, const QString& text, double points, double aboveMm = 3) {
    // Every heading is a bold, left-aligned TextBlock; aboveMm is the space before it, 3 mm unless
    // given.
    s.Add<TextBlock>(text, Font(points, true), Qt::AlignLeft, aboveMm, 1.5, true);
}

// caption | value | unit
void ValueRows(Section& s, const std::vector<calc::ReportRow>& rows) {
    // The shares of the row width add up to 1 (0.50 + 0.30 + 0.20), and the value is right-aligned
    // so that the values line up on their right edge.
    for (const calc::ReportRow& row : rows)
        s.Add<RowBlock>(std::vector<RowBlock::Cell>{{Q(row.caption), 0.50},
                                                    {Q(row.value), 0.30, Qt::AlignRight},
                                                    {Q(row.unit), 0.20}},
                        Body(), true);
}

void Lines(Section& s, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        // An empty line becomes a SpaceBlock(1) instead of an empty text; the other lines are set
        // in the small font.
        if (line.empty())
            s.Add<report::SpaceBlock>(1);
        else
            s.Add<TextBlock>(Q(line), Small());
    }
}

void BalanceSections(report::Document& doc, const calc::NetworkReport& c) {
    const calc::BalanceReport& b = c.balance;
    Section& balance = doc.NewSection();
    Heading(balance, QStringLiteral("1. ") + R(Str::ReportBalanceHeading), 13, 5);
    Heading(balance, R(Str::ReportInputsHeading), 10.5);
    ValueRows(balance, b.inputs);

    Heading(balance, R(Str::ReportResultsHeading), 10.5);
    const QString kwh = R(Str::BalanceUnitKWh);
    const QString percent = R(Str::UnitPercent);
    const QString roubles = R(Str::BalanceUnitRoubles);
    // Seven columns whose shares add up to 1.00 (0.34+0.12+0.10+0.10+0.05+0.17+0.12). A unit is
    // printed only beside a non-empty value, so a row with no roubles leaves both roubles cells
    // blank.
    for (const calc::BalanceResultRow& row : b.results) {
        const auto unit = [](const std::string& value, const QString& text) {
            return value.empty() ? QString() : text;
        };
        balance.Add<RowBlock>(std::vector<RowBlock::Cell>{{Q(row.caption), 0.34},
                                                          {Q(row.kwh), 0.12, Qt::AlignRight},
                                                          {unit(row.kwh, kwh), 0.10},
                                                          {Q(row.percent), 0.10, Qt::AlignRight},
                                                          {unit(row.percent, percent), 0.05},
                                                          {Q(row.roubles), 0.17, Qt::AlignRight},
                                                          {unit(row.roubles, roubles), 0.12}},
                              Body(), true);
    }
    balance.Add<TextBlock>(Q(b.verdict), Bold(), Qt::AlignLeft, 2.5, 1);
    if (!b.periodNote.empty())
        balance.Add<TextBlock>(Q(b.periodNote), Body(), Qt::AlignLeft, 0, 1);
    // The picture data is captured by value, so the block paints from its own copy when the
    // document is painted, after this function has returned.
    const BalancePictureData picture{c.inputs, c.figures};
    balance.Add<report::PaintedBlock>(26, [picture](QPainter& painter, const QRectF& area) {
        // The top is moved down by 2 to leave a gap under the text above.
        PaintBalancePicture(painter, area.adjusted(0, 2, 0, 0), picture, PrintPalette(), Font(8.5));
    });

    Section& table = doc.NewSection();
    Heading(table, R(Str::ReportLinesHeading), 10.5);
    // Four columns: 0.36 + 0.34 + 0.14 + 0.16 = 1.
    const auto row = [&](const calc::LinesTableRow& r, const QFont& font) {
        table.Add<RowBlock>(std::vector<RowBlock::Cell>{{Q(r.name), 0.36},
                                                        {Q(r.kind), 0.34},
                                                        {Q(r.kwh), 0.14, Qt::AlignRight},
                                                        {Q(r.percent), 0.16, Qt::AlignRight}},
                            font, true);
    };
    // The header row reuses the row lambda with the column captions, set in bold.
    row({res::Get(Str::NetworkColumnName), res::Get(Str::NetworkColumnKind),
         res::Get(Str::NetworkColumnLosses), res::Get(Str::NetworkColumnShare)},
        Bold());
    // Only the last row is bold: with 3 rows, index 2 meets i + 1 == 3.
    for (std::size_t i = 0; i < b.lines.size(); ++i)
        row(b.lines[i], i + 1 == b.lines.size() ? Bold() : Body());

    Section& explanation = doc.NewSection();
    Heading(explanation, R(Str::ReportExplanationHeading), 10.5);
    Lines(explanation, b.explanation);
}

// What other wires would lose: the table of the cross-section window, the
// cost of re-wiring it counts with, and the chart.
void CrossSectionBlocks(Section& s, const calc::NetworkLine& line, double tariff,
                        const calc::NumberFormat& fmt) {
    // When ChooseCrossSection yields no points, the whole block, heading included, is left out.
    const calc::CrossSectionChoice choice = calc::ChooseCrossSection(line, tariff, fmt);
    if (choice.points.empty())
        return;
    Heading(s, R(Str::ReportCrossSectionHeading), 9.5, 2);
    // One share per heading, adding up to 1.00 (0.09 + 3×0.12 + 3×0.14 + 0.13); the data rows take
    // the same share per column.
    const double shares[] = {0.09, 0.12, 0.12, 0.12, 0.14, 0.14, 0.14, 0.13};
    const Str headings[] = {Str::ChoiceColumnCrossSection,  Str::ChoiceColumnLosses,
                            Str::ChoiceColumnPercent,       Str::ChoiceColumnCost,
                            Str::ChoiceColumnSaving,        Str::ChoiceColumnSavingCost,
                            Str::ChoiceColumnSavingPerYear, Str::ChoiceColumnPayback};
    std::vector<RowBlock::Cell> heading;
    for (std::size_t c = 0; c < std::size(headings); ++c)
        heading.push_back({R(headings[c]), shares[c], Qt::AlignRight});
    s.Add<RowBlock>(heading, Small(), true);
    for (std::size_t i = 0; i < choice.points.size(); ++i) {
        const calc::ChoiceRow row = calc::ChoiceRowTexts(choice, i, fmt);
        std::vector<RowBlock::Cell> cells;
        for (std::size_t c = 0; c < row.size(); ++c)
            cells.push_back({Q(row[c]), shares[c], Qt::AlignRight});
        // The line's own wire in bold, as in the window.
        s.Add<RowBlock>(cells, choice.points[i].own ? Font(7.5, true) : Small(), true);
    }
    // A rewiring cost of zero or below prints as "-" instead of a number.
    ValueRows(s, {{res::Get(Str::ReportRewiringCost),
                   line.rewiringCost > 0 ? calc::LabelRounded(line.rewiringCost, 2, fmt) : "-",
                   res::Get(Str::BalanceUnitRoubles)}});
    // The note is added only when the choice has a period, which goes into the text through
    // std::to_string.
    if (choice.period)
        s.Add<TextBlock>(Q(res::Get(Str::ReportCrossSectionNote, {std::to_string(*choice.period)})),
                         Small(), Qt::AlignLeft, 1, 1);
    // When ChartEngine() yields nothing, the chart is left out and the table stands alone.
    if (!ChartEngine())
        return; // the table says it all
    // line, tariff and fmt are copied into the lambda, since it runs when the document is painted,
    // after this function has returned.
    s.Add<report::PaintedBlock>(70, [line, tariff, fmt](QPainter& painter, const QRectF& area) {
        PaintCrossSectionChart(painter, area.adjusted(0, 1, 0, 0), line, tariff, Font(8),
                               PrintPalette(), fmt);
    });
}

// The first line's section carries the chapter's heading, so the two share a page.
void LineSection(report::Document& doc, const calc::LineReport& line, const QString& number,
                 bool first, const calc::NetworkLine* crossSections, double tariff,
                 const calc::NumberFormat& fmt) {
    Section& s = doc.NewSection();
    if (first) {
        // 0 mm above, as this heading opens the section.
        Heading(s, QStringLiteral("2. ") + R(Str::ReportLinesHeading), 13, 0);
    }
    // E.g. the number "2.3." followed by the line's name through ReportLineHeading.
    Heading(s, number + QStringLiteral(" ") + Q(res::Get(Str::ReportLineHeading, {line.name})), 11,
            5);
    s.Add<TextBlock>(Q(line.kind), Body(), Qt::AlignLeft, 0, 1);
    for (const calc::ReportGroup& group : line.groups) {
        // A group without a title runs straight on from the rows before it.
        if (!group.title.empty())
            Heading(s, Q(group.title), 9.5, 1.5);
        ValueRows(s, group.rows);
    }
    // Print passes the matching NetworkLine only when crossSections_ is set.
    if (crossSections)
        CrossSectionBlocks(s, *crossSections, tariff, fmt);
    if (!line.trace.empty()) {
        Heading(s, R(Str::ReportTraceHeading), 9.5, 2);
        Lines(s, line.trace);
    }
}

void MethodSection(report::Document& doc, const std::vector<calc::MethodPart>& method) {
    // Registers the resource before the first :/help/ image is loaded below.
    InitHelpResources();
    Section& s = doc.NewSection();
    Heading(s, QStringLiteral("3. ") + R(Str::ReportMethodHeading), 13, 0);
    for (const calc::MethodPart& part : method) {
        Heading(s, Q(part.title), 10.5);
        for (const calc::MethodFormula& formula : part.formulas) {
            // A formula without an image prints as its legend alone; one with an image becomes an
            // ImageBlock from the help resource, with its legend.
            if (formula.image.empty())
                s.Add<TextBlock>(Q(formula.legend), Body(), Qt::AlignLeft, 1, 2);
            else
                s.Add<report::ImageBlock>(
                    QImage(QStringLiteral(":/help/RT_RCDATA/") + Q(formula.image)),
                    Q(formula.legend), Body());
        }
    }
}

void SignatureSection(report::Document& doc) {
    Section& s = doc.NewSection();
    s.Add<report::SpaceBlock>(12);
    // Positions are fractions of the area width, so the blanks keep their proportions at any
    // width: caption 0–0.22, signature 0.23–0.43, name 0.46–0.72, date caption 0.75–0.83, date
    // 0.84–1.0.
    s.Add<report::PaintedBlock>(16, [](QPainter& painter, const QRectF& area) {
        // Расчёт выполнил: ________ ____________ Дата: ________
        //                 (подпись) (фамилия, инициалы)
        const double w = area.width();
        // The blanks sit at 45% of the block's height; captions above the blanks align to their
        // bottom, and captions below hang from them.
        const double line = area.top() + area.height() * 0.45;
        const auto blank = [&](double from, double to, const QString& caption) {
            // The pen scales with the width: an area 4000 units wide gives a 5-unit line.
            painter.setPen(QPen(Qt::black, w / 800));
            painter.drawLine(QPointF(area.left() + from * w, line),
                             QPointF(area.left() + to * w, line));
            painter.setFont(Small());
            painter.drawText(
                QRectF(area.left() + from * w, line, (to - from) * w, area.bottom() - line),
                Qt::AlignHCenter | Qt::AlignTop, caption);
        };
        painter.setFont(Body());
        painter.drawText(QRectF(area.left(), area.top(), 0.22 * w, line - area.top()),
                         Qt::AlignLeft | Qt::AlignBottom, R(Str::ReportSignedBy));
        blank(0.23, 0.43, R(Str::ReportSignature));
        blank(0.46, 0.72, R(Str::ReportFullName));
        painter.setFont(Body());
        painter.drawText(QRectF(area.left() + 0.75 * w, area.top(), 0.08 * w, line - area.top()),
                         Qt::AlignRight | Qt::AlignBottom, R(Str::ReportSignatureDate));
        blank(0.84, 1.0, QString());
    });
}

} // namespace

// DescribeNetwork runs once here, so the report's content is fixed at construction; the lines are
// kept for the cross-section blocks.
LossReport::LossReport(const std::vector<calc::NetworkLine>& lines,
                       const calc::BalanceInputs& balance, const calc::NumberFormat& fmt,
                       QDate date)
    : content_(calc::DescribeNetwork(lines, balance, fmt)), lines_(lines), fmt_(fmt), date_(date) {}

int LossReport::Print(QPagedPaintDevice& device) const {
    report::Document doc;
    doc.footerFont = Small();
    // PaintDocument supplies both the page and the total for the footer.
    doc.pageNumber = [](int page, int pages) {
        return Q(res::Get(Str::ReportPage, {std::to_string(page), std::to_string(pages)}));
    };

    Section& title = doc.NewSection();
    title.Add<TextBlock>(R(Str::ReportTitle), Font(16, true), Qt::AlignHCenter, 0, 3);
    if (!content_.community.empty())
        title.Add<TextBlock>(Q(res::Get(Str::ReportCommunity, {content_.community})),
                             Font(12, true), Qt::AlignHCenter, 0, 2);
    title.Add<TextBlock>(Q(res::Get(Str::ReportPeriod, {content_.period})), Body(),
                         Qt::AlignHCenter);
    title.Add<TextBlock>(
        Q(res::Get(Str::ReportDate, {date_.toString(QStringLiteral("dd.MM.yyyy")).toStdString()})),
        Body(), Qt::AlignHCenter, 0, 2);

    BalanceSections(doc, content_);

    // Lines are numbered from "2.1." for index 0; lines_[i] is taken by the same index as
    // content_.lines, so both must hold the lines in the same order.
    for (std::size_t i = 0; i < content_.lines.size(); ++i)
        LineSection(doc, content_.lines[i], QStringLiteral("2.%1.").arg(i + 1), i == 0,
                    crossSections_ ? &lines_[i] : nullptr, content_.inputs.tariff, fmt_);

    MethodSection(doc, content_.method);
    SignatureSection(doc);

    report::SetUpPage(device);
    // A result of 0 is what Pdf treats as failure.
    return report::PaintDocument(doc, device);
}

QByteArray LossReport::Pdf() const {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // At 600 dots per inch, one millimetre is about 23.6 device units.
        writer.setResolution(600);
        writer.setTitle(R(Str::ReportTitle));
        writer.setCreator(QStringLiteral("Brimsota"));
        // A zero from Print gives an empty array, which SavePdf reports as WriteFailed.
        if (Print(writer) == 0)
            return {};
    }
    return buffer.data();
}

settings::FileProblem LossReport::SavePdf(const std::filesystem::path& file) const {
    const QByteArray pdf = Pdf();
    if (pdf.isEmpty())
        return settings::FileProblem::WriteFailed;
    // WriteWholeFile's problem code is returned as it is.
    return settings::WriteWholeFile(
        file, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
}
