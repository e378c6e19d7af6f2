/*
 * Builds the non-modal cross-section window: a chart view from the plugin engine (or a note when
 * none loads), a read-only table, and a rewiring-cost editor bound to the line selected on one
 * calculator page. Model signals about that line, the balance, the structure or a load only call
 * Schedule, which starts a zero-delay single-shot timer while the window is visible. Update then
 * recomputes the choice and refills the table and the chart. ShowCost and CostEdited pass the cost
 * between the model and the editor. Choice and Chart run any pending update before they answer.
 */
#include "ui/CrossSectionDialog.h"

#include "language/Localizer.h"
#include "language/WindowTexts.h"
#include "resources/ResourceStrings.h"
#include "ui/ChartModule.h"
#include "ui/CrossSectionChart.h"
#include "ui/NetworkModel.h"
#include "ui/ProgramNumberFormat.h"
#include "ui/TsSpinEdit.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using calc::ChoiceColumn;
using calc::LinePage;

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// ChoiceColumn::Count sizes both kHeadings and the table, so kHeadings must hold one string per
// column in ChoiceColumn order.
constexpr int kColumns = static_cast<int>(ChoiceColumn::Count);

constexpr res::Str kHeadings[kColumns] = {
    res::Str::ChoiceColumnCrossSection,  res::Str::ChoiceColumnLosses,
    res::Str::ChoiceColumnPercent,       res::Str::ChoiceColumnCost,
    res::Str::ChoiceColumnSaving,        res::Str::ChoiceColumnSavingCost,
    res::Str::ChoiceColumnSavingPerYear, res::Str::ChoiceColumnPayback,
};

QLabel* Label(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

} // namespace

CrossSectionDialog::CrossSectionDialog(NetworkModel* model, QWidget* parent)
    : QDialog(parent), model_(model) {
    setObjectName(QStringLiteral("CrossSectionDialog"));
    setWindowTitle(QStringLiteral("Подбор сечения провода"));
    setModal(false);
    if (parent)
        setFont(parent->font()); // a window does not take its parent's font

    auto* caption = Label(this, "CrossSectionLineCaption", QStringLiteral("Линия сети:"));
    lineName_ = Label(this, "CrossSectionLineName", QString());
    lang::MarkUntranslated(lineName_); // the user's name of the line
    QFont bold = lineName_->font();
    bold.setBold(true);
    lineName_->setFont(bold);

    // Null when the module cannot be loaded. This same pointer decides whether Show, Paint and
    // copying ever run.
    engine_ = ChartEngine();
    if (engine_) {
        chart_ = engine_->CreateView(this);
        chart_->setObjectName(QStringLiteral("CrossSectionChart"));
        chart_->setToolTip(QStringLiteral(
            "Потери линии за расчётный период при каждом стандартном сечении провода СИП "
            "и их стоимость по тарифу со страницы «Баланс сети».<br>\r\n<i>Все остальные "
            "исходные данные линии те же; сечение линии выделено цветом.</i>"));
    } else {
        auto* missing =
            Label(this, "CrossSectionChartMissing",
                  Q(res::Get(res::Str::ChoiceChartMissing, {ChartModuleName().toStdString()})));
        missing->setWordWrap(true);
        missing->setAlignment(Qt::AlignCenter);
        lang::MarkUntranslated(missing); // from the resource strings
        // The note stands where the chart would, so the layout and the minimum size below are the
        // same either way.
        chart_ = missing;
    }
    chart_->setMinimumSize(480, 260);

    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("CrossSectionTable"));
    table_->setColumnCount(kColumns);
    // Cells are never edited by the user, so Update may overwrite their texts at any time.
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->hide();
    table_->setToolTip(QStringLiteral(
        "Потери и экономия при каждом сечении провода; строка сечения линии выделена.<br>\r\n"
        "<i>Экономия считается против провода линии; меньшее сечение даёт отрицательную "
        "экономию.<br>\r\nЭкономия в год = экономия за период × 365 / число дней периода.<br>"
        "\r\nОкупаемость = стоимость замены / экономия в год; «не окупится», если экономии "
        "нет.</i>"));

    auto* costLabel =
        Label(this, "RewiringCostLabel", QStringLiteral("Стоимость замены провода, руб.:"));
    cost_ = new TsDecimalSpinEdit(this);
    cost_->setObjectName(QStringLiteral("RewiringCost"));
    cost_->setMinValue(0);
    cost_->setMaxValue(1e15);
    cost_->setDecimalPlaces(2);
    cost_->setIncrement(1000);
    cost_->setMinimumWidth(110);
    cost_->setToolTip(QStringLiteral(
        "Во что обойдётся замена провода этой линии: провод, арматура и работа.<br>\r\n"
        "<i>По ней считается срок окупаемости каждого большего сечения; без неё срок не "
        "считается («-»). Хранится отдельно для каждой линии.</i>"));
    costLabel->setBuddy(cost_);

    copy_ = new QPushButton(QStringLiteral("Копировать график"), this);
    copy_->setObjectName(QStringLiteral("CopyCrossSectionChart"));
    copy_->setToolTip(QStringLiteral(
        "Копировать график в буфер обмена как рисунок,<br>\r\n<i>чтобы вставить его в "
        "документ или письмо.</i>"));
    copy_->setEnabled(engine_ != nullptr);
    auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
    close->setObjectName(QStringLiteral("CloseCrossSectionDialog"));
    close->setToolTip(QStringLiteral("Закрыть окно; стоимость замены сохраняется с линией"));
    // Neither button takes Enter, so Enter in the cost field neither copies nor closes.
    close->setAutoDefault(false);
    copy_->setAutoDefault(false);

    auto* top = new QHBoxLayout;
    top->addWidget(caption);
    top->addWidget(lineName_, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(costLabel);
    bottom->addWidget(cost_);
    bottom->addStretch(1);
    bottom->addWidget(copy_);
    bottom->addWidget(close);
    auto* page = new QVBoxLayout(this);
    page->addLayout(top);
    // Stretch 1 gives the chart all the spare height, because Update pins the table to a fixed
    // height.
    page->addWidget(chart_, 1);
    page->addWidget(table_);
    page->addLayout(bottom);

    // A single-shot timer that is restarted while it is still pending never queues a second
    // Update.
    pending_ = new QTimer(this);
    pending_->setSingleShot(true);
    pending_->setInterval(0);
    connect(pending_, &QTimer::timeout, this, &CrossSectionDialog::Update);

    connect(cost_, &TsDecimalSpinEdit::changed, this, &CrossSectionDialog::CostEdited);
    connect(copy_, &QPushButton::clicked, this, &CrossSectionDialog::CopyChart);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // Only a change to the line this page has selected matters. ShowCost runs at once, so the
    // editor follows the model before the recalculation.
    connect(model_, &NetworkModel::lineChanged, this, [this](int id) {
        if (id == model_->Selected(page_)) {
            ShowCost();
            Schedule();
        }
    });
    // A new selection on this page brings in the new line's cost. Selections on other pages are
    // ignored.
    connect(model_, &NetworkModel::selectionChanged, this, [this](LinePage page) {
        if (page == page_) {
            ShowCost();
            Schedule();
        }
    });
    // The tariff and the network's structure feed the calculation of any line, so these always
    // reschedule.
    connect(model_, &NetworkModel::balanceChanged, this, &CrossSectionDialog::Schedule);
    connect(model_, &NetworkModel::structureChanged, this, &CrossSectionDialog::Schedule);
    connect(model_, &NetworkModel::loaded, this, [this] {
        ShowCost();
        Schedule();
    });

    Retranslate();
    Localizer::Instance().TranslateNewWindow(this);
}

void CrossSectionDialog::ShowFor(LinePage page) {
    // Set first, because ShowCost and Update both read the line selected on this page.
    page_ = page;
    ShowCost();
    // Called directly: Schedule does nothing while the window is hidden, and the sizing below
    // needs columns already fitted to their contents.
    Update();
    if (!sized_) {
        // As wide as the table wants, so that no column hides.
        sized_ = true;
        const QMargins margins = layout()->contentsMargins();
        // The header length is the sum of the column widths after Update fitted them. The frames
        // and a vertical bar's width are added so that no column is cut off.
        const int tableWidth = table_->horizontalHeader()->length() + 2 * table_->frameWidth() +
                               table_->verticalScrollBar()->sizeHint().width();
        // At least 720 wide and always 720 tall. For example, a table width of 800 with margins of
        // 9 and 9 gives 818 by 720.
        resize(std::max(tableWidth + margins.left() + margins.right(), 720), 720);
        cost_->setFocus(); // the one input here
    }
    show();
    // raise and activateWindow bring a window that is already open to the front, which show alone
    // does not do for a visible one.
    raise();
    activateWindow();
}

const calc::CrossSectionChoice& CrossSectionDialog::Choice() {
    // A recalculation still waiting on the timer runs now, so callers never get results older than
    // the last scheduled change.
    if (pending_->isActive())
        Update();
    return choice_;
}

const CrossSectionChartData& CrossSectionDialog::Chart() {
    if (pending_->isActive())
        Update();
    return chartData_;
}

// Changes made while the window is hidden are not remembered. The Update in showEvent catches up
// when the window appears.
void CrossSectionDialog::Schedule() {
    // A line put into its page changes a dozen fields in a row: one
    // recalculation for all of them, and none while the window is closed.
    if (isVisible())
        pending_->start();
}

void CrossSectionDialog::Update() {
    // Stopping the timer first lets a direct call absorb a pending one.
    pending_->stop();
    const calc::NetworkLine* line = model_->Line(model_->Selected(page_));
    // With no selected line, the table and the chart keep what they last showed.
    if (!line)
        return;
    const double tariff = model_->Balance().tariff;
    const calc::NumberFormat& fmt = ProgramNumberFormat();
    choice_ = calc::ChooseCrossSection(*line, tariff, fmt);
    lineName_->setText(Q(line->name));

    // The cells stay and change only their texts; the columns and rows fit
    // their contents once, after all of them (fitting after each cell costs
    // a hundred times more).
    const int rows = static_cast<int>(choice_.points.size());
    // Rows are added or removed only when the count differs, so existing items keep their
    // alignment and are reused.
    if (table_->rowCount() != rows)
        table_->setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        const calc::ChoiceRow row = calc::ChoiceRowTexts(choice_, static_cast<std::size_t>(r), fmt);
        const bool own = choice_.points[static_cast<std::size_t>(r)].own;
        for (int column = 0; column < kColumns; ++column) {
            QTableWidgetItem* item = table_->item(r, column);
            if (!item) {
                item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                table_->setItem(r, column, item);
            }
            const QString text = Q(row[static_cast<std::size_t>(column)]);
            // Only changed texts and fonts are written, which spares item-change notifications and
            // repaints when nothing differs.
            if (item->text() != text)
                item->setText(text);
            // The row of the line's own cross-section is bold. The font is copied from the table
            // so that only the weight differs from the window's font.
            if (item->font().bold() != own) {
                QFont font = table_->font();
                font.setBold(own);
                item->setFont(font);
            }
        }
    }
    table_->resizeColumnsToContents();

    // Every row in sight, the chart takes the rest.
    table_->resizeRowsToContents();
    // The height is the header, twice the frame and every row, plus a horizontal bar if one shows.
    // It is pinned as both the minimum and the maximum, so all rows show without a vertical bar.
    int height = table_->horizontalHeader()->sizeHint().height() + 2 * table_->frameWidth();
    for (int r = 0; r < table_->rowCount(); ++r)
        height += table_->rowHeight(r);
    if (table_->horizontalScrollBar()->isVisible())
        height += table_->horizontalScrollBar()->sizeHint().height();
    table_->setMinimumHeight(height);
    table_->setMaximumHeight(height);

    // Built from the same choice, tariff and format as the table, so the chart and the table
    // agree.
    chartData_ = MakeCrossSectionChartData(choice_, line->name, tariff, fmt);
    if (engine_)
        engine_->Show(chart_, chartData_);
}

void CrossSectionDialog::ShowCost() {
    const calc::NetworkLine* line = model_->Line(model_->Selected(page_));
    if (!line || cost_->Value() == line->rewiringCost)
        return; // leaves what is being typed as it is
    // The flag marks setValue's change notification as the program's own, so CostEdited does not
    // write the value back to the model.
    showingCost_ = true;
    cost_->setValue(line->rewiringCost);
    showingCost_ = false;
}

void CrossSectionDialog::CostEdited() {
    if (!showingCost_)
        model_->SetRewiringCost(model_->Selected(page_), cost_->Value());
}

void CrossSectionDialog::CopyChart() {
    if (!engine_)
        return;
    // Twice the pixels of the screen, so a pasted picture stays sharp.
    const QSize size = chart_->size();
    // The image holds twice the pixels, but with a device pixel ratio of 2 the painter works in
    // the logical size. A 600×300 view gives a 1200×600 picture.
    QImage image(size * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    // Filled with the window colour first, because a newly made QImage has undefined contents.
    image.fill(chart_->palette().color(QPalette::Window));
    {
        // The painter lives in its own block so that it ends before the image goes to the
        // clipboard.
        QPainter painter(&image);
        // Chart() runs any pending update first, so the copy matches the latest data.
        engine_->Paint(painter, QRectF(QPointF(0, 0), QSizeF(size)), Chart(), chart_->palette(),
                       chart_->font());
    }
    QGuiApplication::clipboard()->setImage(image);
}

void CrossSectionDialog::Retranslate() {
    QStringList headings;
    for (const res::Str heading : kHeadings)
        headings << Q(res::Get(heading));
    table_->setHorizontalHeaderLabels(headings);
}

void CrossSectionDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    switch (event->type()) {
    case QEvent::LanguageChange:
        Retranslate();
        // The headings change at once. The cell texts and chart titles follow with the next
        // Update.
        Schedule();
        break;
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
    case QEvent::FontChange:
        Schedule(); // the chart takes its colours and font when it is filled
        break;
    default:
        break;
    }
}

void CrossSectionDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // After ShowFor this repeats work already done, but a window shown any other way still gets
    // fresh content.
    Update();
}
