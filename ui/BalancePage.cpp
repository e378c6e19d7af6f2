/*
 * Builds the network balance page: a group of input fields, a grid of results, a verdict line, a
 * picture, an optional note and explanation, and a table of network lines with buttons to add and
 * delete lines. Edits flow one way: any field change calls ReadInputs, which hands the whole input
 * set to model_->SetBalance. The model's structureChanged, lineChanged and balanceChanged signals
 * call Recalculate, which rewrites results, picture, note, explanation and the delete button's
 * state. When the model loads, ShowInputs copies its inputs into the fields while the
 * showingInputs_ flag holds back ReadInputs.
 */
#include "ui/BalancePage.h"

#include "calc/OutputText.h"
#include "language/WindowTexts.h"
#include "resources/ResourceStrings.h"
#include "ui/BalancePicture.h"
#include "ui/NetworkLinesTable.h"
#include "ui/NetworkModel.h"
#include "ui/ProgramNumberFormat.h"
#include "ui/ResultLabels.h"
#include "ui/TsSpinEdit.h"
#include "ui/UserQuestion.h"
#include "ui/WrappedLabel.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

using calc::LineKind;
namespace L = calc::balance_label;

namespace {

// Reads the std::string as UTF-8, as QString::fromStdString does.
QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Static labels get their object names from the row tables below; unlike Result, they are not
// marked untranslated.
QLabel* Label(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// A result label: right-aligned, never translated, its text the calculator's.
template <class LabelClass = QLabel> LabelClass* Result(QWidget* parent, const char* name) {
    // LabelClass lets the verdict and the period note be WrappedLabels with the same naming and
    // untranslated mark; the constructor then overrides their text and alignment.
    auto* label = new LabelClass(parent);
    label->setText(QStringLiteral("0"));
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(60);
    lang::MarkUntranslated(label);
    return label;
}

// A whole-number field with a lower bound, a step and a start value; no upper bound is set here.
TsSpinEdit* WholeField(QWidget* parent, const char* name, qint64 min, qint64 step, qint64 value,
                       const QString& hint) {
    auto* field = new TsSpinEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setMinValue(min);
    field->setIncrement(step);
    field->setDigitsOnly(true);
    field->setValue(value);
    field->setMinimumWidth(80);
    field->setToolTip(hint);
    return field;
}

// A decimal field bounded to 0..max with the given number of decimal places.
TsDecimalSpinEdit* DecimalField(QWidget* parent, const char* name, double max, int decimals,
                                double step, double value, const QString& hint) {
    auto* field = new TsDecimalSpinEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setMinValue(0);
    field->setMaxValue(max);
    field->setDecimalPlaces(decimals);
    field->setIncrement(step);
    field->setValue(value);
    field->setMinimumWidth(80);
    field->setToolTip(hint);
    return field;
}

} // namespace

// The widgets are built and connected first; ShowInputs and Recalculate run last, so the page
// opens with the model's values and figures.
BalancePage::BalancePage(NetworkModel* model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("BalancePage"));

    auto* inputs = new QGroupBox(QStringLiteral("Исходные данные"), this);
    inputs->setObjectName(QStringLiteral("BalanceInputsGroup"));
    auto* inputGrid = new QGridLayout(inputs);
    BuildInputs(inputGrid);

    auto* results = new QGroupBox(QStringLiteral("Баланс за расчётный период"), this);
    results->setObjectName(QStringLiteral("BalanceResultsGroup"));
    auto* resultGrid = new QGridLayout(results);
    BuildResults(resultGrid);

    verdict_ = Result<WrappedLabel>(this, L::kVerdict);
    verdict_->setText(QString());
    verdict_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verdict_->setWordWrap(true);
    QFont bold = verdict_->font();
    bold.setBold(true);
    verdict_->setFont(bold);

    eye_ = new QToolButton(this);
    eye_->setObjectName(QStringLiteral("BalanceExplanationButton"));
    eye_->setCheckable(true);
    eye_->setAutoRaise(true);
    eye_->setIcon(QIcon(QStringLiteral(":/icons/visible48.png")));
    eye_->setIconSize(QSize(20, 20));
    eye_->setToolTip(QStringLiteral("Показать расчёт баланса"));

    picture_ = new BalancePicture(this);
    picture_->setObjectName(QStringLiteral("BalancePicture"));

    // Hidden at first; Recalculate shows it only when it has text.
    periodNote_ = Result<WrappedLabel>(this, L::kPeriodNote);
    periodNote_->setText(QString());
    periodNote_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    periodNote_->setWordWrap(true);
    periodNote_->hide();

    auto* linesGroup = new QGroupBox(QStringLiteral("Линии сети"), this);
    linesGroup->setObjectName(QStringLiteral("NetworkLinesGroup"));
    table_ = new NetworkLinesTable(model_, linesGroup);
    table_->setToolTip(QStringLiteral(
        "Линии сети и их потери за расчётный период.<br>\r\n<i>Двойной щелчок открывает "
        "магистраль или отводы на их странице; название и известные потери можно изменить прямо "
        "в таблице.</i>"));
    addManual_ =
        new QPushButton(QStringLiteral("Добавить линию с известными потерями"), linesGroup);
    addManual_->setObjectName(QStringLiteral("AddManualLine"));
    addManual_->setToolTip(QStringLiteral(
        "Добавить линию, потери которой известны: линию, рассчитанную в другом месте,<br>\r\n"
        "<i>или потери трансформатора, если общий счётчик стоит на стороне высокого "
        "напряжения.</i>"));
    deleteLine_ = new QPushButton(QStringLiteral("Удалить линию"), linesGroup);
    deleteLine_->setObjectName(QStringLiteral("DeleteNetworkLine"));
    deleteLine_->setToolTip(QStringLiteral(
        "Удалить выбранную в таблице линию.<br>\r\n<i>Последнюю магистраль и последние отводы "
        "удалить нельзя.</i>"));
    // A button rather than a link: a style's colours cannot make it unreadable.
    auto* help = new QPushButton(QStringLiteral("Как отличить потери от хищений?"), linesGroup);
    help->setObjectName(QStringLiteral("BalanceHelpButton"));
    help->setToolTip(QStringLiteral("Открыть страницу справки о балансе сети"));

    // Read-only and without wrapping, so each explanation line stays on one row; it stays hidden
    // until the eye button is checked.
    explanation_ = new QPlainTextEdit(this);
    explanation_->setObjectName(QStringLiteral("BalanceExplanation"));
    explanation_->setReadOnly(true);
    explanation_->setLineWrapMode(QPlainTextEdit::NoWrap);
    explanation_->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(addManual_);
    buttons->addWidget(deleteLine_);
    buttons->addStretch(1);
    buttons->addWidget(help);
    auto* linesLayout = new QVBoxLayout(linesGroup);
    linesLayout->addWidget(table_, 1);
    linesLayout->addLayout(buttons);

    auto* top = new QHBoxLayout;
    top->addWidget(inputs);
    top->addWidget(results, 1);
    auto* verdictRow = new QHBoxLayout;
    verdictRow->addWidget(verdict_, 1);
    verdictRow->addWidget(eye_, 0, Qt::AlignTop);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(linesGroup, 1);
    bottom->addWidget(explanation_, 1);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(3, 3, 3, 3);
    page->addLayout(top);
    page->addLayout(verdictRow);
    page->addWidget(picture_);
    page->addWidget(periodNote_);
    page->addLayout(bottom, 1);

    // The text is rewritten each time it is shown, so it reflects the figures of that moment
    // rather than those of the last showing.
    connect(eye_, &QToolButton::toggled, this, [this](bool shown) {
        explanation_->setVisible(shown);
        if (shown)
            WriteExplanation();
    });
    // The fixed topic key is sent to whoever opens help.
    connect(help, &QPushButton::clicked, this,
            [this] { emit helpRequested(QStringLiteral("БАЛАНС")); });
    connect(table_, &NetworkLinesTable::openLineRequested, this, &BalancePage::openLineRequested);
    // Moving the current cell re-checks whether the chosen line may be deleted.
    connect(table_, &QTableWidget::currentCellChanged, this, &BalancePage::UpdateDeleteButton);
    connect(addManual_, &QPushButton::clicked, this, &BalancePage::AddManualLine);
    connect(deleteLine_, &QPushButton::clicked, this, &BalancePage::DeleteChosenLine);
    // Any change to lines, structure or balance inputs recomputes the page; loaded only refreshes
    // the fields, and ShowInputs then sends them back through ReadInputs.
    connect(model_, &NetworkModel::structureChanged, this, &BalancePage::Recalculate);
    connect(model_, &NetworkModel::lineChanged, this, &BalancePage::Recalculate);
    connect(model_, &NetworkModel::balanceChanged, this, &BalancePage::Recalculate);
    connect(model_, &NetworkModel::loaded, this, &BalancePage::ShowInputs);

    ShowInputs();
    Recalculate();
}

void BalancePage::BuildInputs(QGridLayout* grid) {
    QWidget* box = grid->parentWidget();
    // Each row pairs a label name and text with its field; the fields are created and stored in
    // their members inside the initializer, and a row with a null field takes communityName_.
    const struct {
        const char* label;
        QString text;
        QWidget* field;
    } rows[] = {
        {"CommunityNameLabel", QStringLiteral("Наименование товарищества:"), nullptr},
        {"CommonMeterLabel", QStringLiteral("По общему счётчику за расчётный период, кВт·ч:"),
         commonMeter_ = WholeField(box, "CommonMeter", 0, 1000, 54000,
                                   QStringLiteral("Расход по общему (расчётному) счётчику за "
                                                  "расчётный период<br>\r\n<i>(разность "
                                                  "показаний на конец и на начало периода)</i>"))},
        {"HouseholdMetersLabel", QStringLiteral("Сумма показаний счётчиков потребителей, кВт·ч:"),
         householdMeters_ = WholeField(
             box, "HouseholdMeters", 0, 1000, 50000,
             QStringLiteral("Сумма расходов по счётчикам всех потребителей за тот же период<br>"
                            "\r\n<i>(берётся из ведомостей учёта потреблённой "
                            "электроэнергии)</i>"))},
        {"HouseholdsLabel", QStringLiteral("Число потребителей:"),
         households_ = WholeField(box, "Households", 1, 1, 20,
                                  QStringLiteral("Число потребителей со своими счётчиками<br>\r\n"
                                                 "<i>(не меньше 1)</i>"))},
        {"CommonClassLabel", QStringLiteral("Класс точности общего счётчика, %:"),
         commonClass_ = DecimalField(
             box, "CommonClass", 10, 1, 0.1, 1.0,
             QStringLiteral("Класс точности общего счётчика: его допустимая погрешность в "
                            "процентах<br>\r\n<i>(0-10 %, например 1,0 или 0,5)</i>"))},
        {"HouseholdClassLabel", QStringLiteral("Класс точности счётчиков потребителей, %:"),
         householdClass_ = DecimalField(
             box, "HouseholdClass", 10, 1, 0.1, 2.0,
             QStringLiteral("Класс точности счётчиков потребителей<br>\r\n<i>(0-10 %, обычно "
                            "1,0 или 2,0)</i>"))},
        {"TariffLabel", QStringLiteral("Тариф, руб./кВт·ч:"),
         tariff_ = DecimalField(box, "Tariff", std::numeric_limits<double>::max(), 2, 0.1, 5.0,
                                QStringLiteral("Цена одного киловатт-часа для товарищества"))},
    };
    // Created before the loop below, which places it in the row whose field is null.
    communityName_ = new QLineEdit(box);
    communityName_->setObjectName(QStringLiteral("CommunityName"));
    communityName_->setToolTip(QStringLiteral(
        "Наименование товарищества или посёлка<br>\r\n<i>(для заголовка отчёта)</i>"));
    int row = 0;
    for (const auto& r : rows) {
        grid->addWidget(Label(box, r.label, r.text), row, 0);
        grid->addWidget(r.field ? r.field : communityName_, row, 1);
        ++row;
    }
    // Column 0 takes the spare width, so the fields keep their minimum width.
    grid->setColumnStretch(0, 1);

    // Every edit of any field calls ReadInputs, which resends all seven values at once.
    connect(communityName_, &QLineEdit::textChanged, this, &BalancePage::ReadInputs);
    for (TsSpinEdit* field : {commonMeter_, householdMeters_, households_})
        connect(field, &TsSpinEdit::changed, this, &BalancePage::ReadInputs);
    for (TsDecimalSpinEdit* field : {commonClass_, householdClass_, tariff_})
        connect(field, &TsDecimalSpinEdit::changed, this, &BalancePage::ReadInputs);
}

void BalancePage::BuildResults(QGridLayout* grid) {
    QWidget* box = grid->parentWidget();
    const QString kwh = QStringLiteral("кВт·ч");
    const QString percent = QStringLiteral("%");
    const QString roubles = QStringLiteral("руб.");
    // A null result leaves its label and unit cells empty.
    struct Value {
        const char* result;
        const char* unit;
        QString unitText;
    };
    // Each row has a caption in column 0 and up to three result/unit pairs in columns 1–2, 3–4 and
    // 5–6.
    const struct {
        const char* caption;
        QString text;
        std::vector<Value> values;
    } rows[] = {
        {"TechnicalLossesCaption",
         QStringLiteral("Технические потери в проводах:"),
         {{L::kTechnical, "TechnicalLossesUnit", kwh},
          {L::kTechnicalPercent, "TechnicalLossesPercentUnit", percent},
          {L::kTechnicalCost, "TechnicalLossesCostUnit", roubles}}},
        {"ImbalanceCaption",
         QStringLiteral("Небаланс:"),
         {{L::kImbalance, "ImbalanceUnit", kwh},
          {L::kImbalancePercent, "ImbalancePercentUnit", percent}}},
        {"MeteringToleranceCaption",
         QStringLiteral("Допустимая погрешность учёта:"),
         {{L::kTolerance, "MeteringToleranceUnit", kwh}}},
        {"UnexplainedCaption",
         QStringLiteral("Неучтённое потребление:"),
         {{L::kUnexplained, "UnexplainedUnit", kwh},
          {L::kUnexplainedPercent, "UnexplainedPercentUnit", percent},
          {L::kUnexplainedCost, "UnexplainedCostUnit", roubles}}},
        {"CostPerHouseholdCaption",
         QStringLiteral("На одного потребителя:"),
         {{nullptr, nullptr, {}},
          {nullptr, nullptr, {}},
          {L::kCostPerHousehold, "CostPerHouseholdUnit", roubles}}},
    };
    int row = 0;
    for (const auto& r : rows) {
        grid->addWidget(Label(box, r.caption, r.text), row, 0);
        int column = 1;
        for (const Value& v : r.values) {
            if (v.result) {
                grid->addWidget(Result(box, v.result), row, column);
                grid->addWidget(Label(box, v.unit, v.unitText), row, column + 1);
            }
            // The column advances even past an empty value, so the third value always lands at
            // column 5.
            column += 2;
        }
        ++row;
    }
    grid->setColumnStretch(0, 1);
    // The empty stretching row under the last one keeps the rows at the top of the group.
    grid->setRowStretch(row, 1);
}

void BalancePage::ShowInputs() {
    const calc::BalanceInputs& in = model_->Balance();
    // If the fields signal changes while being set, ReadInputs returns early; otherwise setting
    // the common meter first would store it with the old household total. One ReadInputs at the
    // end sends the complete set.
    showingInputs_ = true;
    communityName_->setText(Q(in.communityName));
    commonMeter_->setValue(in.commonMeter);
    householdMeters_->setValue(in.householdMeters);
    households_->setValue(in.households);
    commonClass_->setValue(in.commonClass);
    householdClass_->setValue(in.householdClass);
    tariff_->setValue(in.tariff);
    showingInputs_ = false;
    ReadInputs();
}

void BalancePage::ReadInputs() {
    if (showingInputs_)
        return;
    calc::BalanceInputs in;
    in.communityName = communityName_->text().toStdString();
    in.commonMeter = commonMeter_->Value();
    in.householdMeters = householdMeters_->Value();
    in.households = households_->Value();
    in.commonClass = commonClass_->Value();
    in.householdClass = householdClass_->Value();
    in.tariff = tariff_->Value();
    // The whole input set is replaced together, never field by field.
    model_->SetBalance(in);
}

void BalancePage::Recalculate() {
    const calc::BalanceFigures& figures = model_->ComputeBalance();
    results_.Write(calc::BalanceLabels(figures, ProgramNumberFormat()));
    // Checked after the labels are written, so the note shows exactly when it has text.
    periodNote_->setVisible(!periodNote_->text().isEmpty());
    picture_->SetData({model_->Balance(), figures});
    // Line changes can make the chosen line removable or not, so the button is re-checked with
    // every recalculation.
    UpdateDeleteButton();
    // Shown by the eye, also while another page is on show: it must not be
    // stale when the user comes back.
    if (!explanation_->isHidden())
        WriteExplanation();
}

void BalancePage::UpdateDeleteButton() {
    deleteLine_->setEnabled(model_->CanRemove(table_->IdAt(table_->currentRow())));
}

void BalancePage::WriteExplanation() {
    // Combines the balance inputs, the model's figures and a fresh balance computation into text
    // lines, joined with newlines.
    const auto lines = calc::BalanceExplanation(model_->Balance(), model_->Figures(),
                                                model_->ComputeBalance(), ProgramNumberFormat());
    QStringList text;
    text.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines)
        text << Q(line);
    explanation_->setPlainText(text.join(QLatin1Char('\n')));
}

void BalancePage::Retranslate() {
    // Result labels are marked untranslated and filled by code, so recalculating is what puts them
    // in the new language.
    table_->Retranslate();
    Recalculate();
}

void BalancePage::AddManualLine() {
    calc::NetworkLine line;
    line.kind = LineKind::Manual;
    line.name = model_->NewName(LineKind::Manual);
    // The new manual line gets a fresh name from the model; its losses cell is then made current
    // and opened for editing.
    const int id = model_->AddLine(line);
    const int row = table_->RowOf(id);
    table_->setCurrentCell(row, NetworkLinesTable::LossesColumn);
    table_->editItem(table_->item(row, NetworkLinesTable::LossesColumn));
}

void BalancePage::DeleteChosenLine() {
    const int id = table_->IdAt(table_->currentRow());
    const calc::NetworkLine* line = model_->Line(id);
    // The line's existence and CanRemove are checked again here; if either fails, the click does
    // nothing and no question is asked.
    if (!line || !model_->CanRemove(id))
        return;
    // The question names the line, and the line is removed only on a yes.
    if (AskYesNo(this, Q(res::Get(res::Str::DeleteLineQuestion, {line->name}))))
        model_->RemoveLine(id);
}

void BalancePage::changeEvent(QEvent* event) {
    // The base class handles the event first; a language change then rebuilds the table texts and
    // results.
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
}
