/*
 * Shows the model's lines in a QTableWidget, one row per line in model order plus a bold total row
 * at the end, and turns cell edits back into model calls. Model signals decide how much is
 * redrawn: structureChanged rebuilds all rows, lineChanged refills one row, balanceChanged
 * rewrites the share column, and each of these ends by refreshing the total row. The filling_ flag
 * is raised around every programmatic write so that OnItemChanged ignores the itemChanged signals
 * those writes cause. rows_ maps line ids to rows and is rebuilt with the table, while the name
 * cell of each line row carries its id under kIdRole.
 */
#include "ui/NetworkLinesTable.h"

#include "calc/OutputText.h"
#include "calc/ReportContent.h"
#include "resources/ResourceStrings.h"
#include "ui/NetworkModel.h"
#include "ui/ProgramNumberFormat.h"
#include "ui/TsSpinEdit.h"

#include <QEvent>
#include <QHeaderView>
#include <QStyledItemDelegate>

#include <cmath>

using calc::LineKind;

namespace {

// Item data roles past Qt::UserRole: the id sits on the name cell, and the typed kWh sit on the
// kWh cell apart from its rounded display text.
constexpr int kIdRole = Qt::UserRole;
constexpr int kValueRole = Qt::UserRole + 1; // the kWh of a hand-typed line

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Formats with the program's number format; calc::LabelRounded decides how a NaN from a line
// without losses is shown.
QString Rounded(double x, int decimals) {
    return Q(calc::LabelRounded(x, decimals, ProgramNumberFormat()));
}

// The kWh of a hand-typed line are edited in the program's decimal field.
class LossesDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        // The editor allows three decimals and no negatives, while the cell shows the kWh rounded
        // to whole numbers.
        auto* field = new TsDecimalSpinEdit(parent);
        field->setObjectName(QStringLiteral("ManualLossesEditor"));
        field->setDecimalPlaces(3);
        field->setMinValue(0);
        return field;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        // The editor starts from kValueRole rather than the display text, so the unrounded typed
        // value is edited.
        static_cast<TsDecimalSpinEdit*>(editor)->setValue(index.data(kValueRole).toDouble());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        // Writing kValueRole changes the item and fires itemChanged, which OnItemChanged turns
        // into SetManualLosses; the model then has the row refilled.
        model->setData(index, static_cast<TsDecimalSpinEdit*>(editor)->Value(), kValueRole);
    }
};

} // namespace

NetworkLinesTable::NetworkLinesTable(NetworkModel* model, QWidget* parent)
    : QTableWidget(parent), model_(model) {
    setObjectName(QStringLiteral("NetworkLines"));
    setColumnCount(ColumnCount);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // There is no double-click trigger: OnDoubleClicked starts editing itself for hand-typed lines
    // and otherwise asks for the line's page.
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::AnyKeyPressed);
    setItemDelegateForColumn(LossesColumn, new LossesDelegate(this));
    verticalHeader()->setVisible(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    FitColumnsToContents(false); // until shown
    setWordWrap(false);
    FitRowsToFont();

    connect(this, &QTableWidget::itemChanged, this, &NetworkLinesTable::OnItemChanged);
    connect(this, &QTableWidget::cellDoubleClicked, this, &NetworkLinesTable::OnDoubleClicked);
    connect(model_, &NetworkModel::structureChanged, this, &NetworkLinesTable::Rebuild);
    connect(model_, &NetworkModel::lineChanged, this, &NetworkLinesTable::UpdateRow);
    connect(model_, &NetworkModel::balanceChanged, this, &NetworkLinesTable::UpdateShares);
    // Retranslate sets the headers and does the first Rebuild, after the signals are connected.
    Retranslate();
}

void NetworkLinesTable::FitRowsToFont() {
    // Rows as tall as a line of text; at least three lines and the total show.
    const int row = fontMetrics().height() + 8;
    verticalHeader()->setDefaultSectionSize(row);
    setMinimumHeight(horizontalHeader()->sizeHint().height() + 4 * row + 2 * frameWidth());
}

void NetworkLinesTable::FitColumnsToContents(bool on) {
    // Qt fits a column to the rows in view, or to every row of a hidden
    // table, at every change of a cell: hidden, the columns wait.
    QHeaderView* header = horizontalHeader();
    // The name column stays Stretch and is not touched here.
    for (int column : {KindColumn, LossesColumn, ShareColumn})
        header->setSectionResizeMode(column,
                                     on ? QHeaderView::ResizeToContents : QHeaderView::Fixed);
    // Fitted at once, before the first frame (resizeSections is a protected slot).
    if (on)
        QMetaObject::invokeMethod(header, "resizeSections", Qt::DirectConnection);
}

void NetworkLinesTable::showEvent(QShowEvent* event) {
    QTableWidget::showEvent(event);
    FitColumnsToContents(true);
}

void NetworkLinesTable::hideEvent(QHideEvent* event) {
    QTableWidget::hideEvent(event);
    FitColumnsToContents(false);
}

void NetworkLinesTable::changeEvent(QEvent* event) {
    QTableWidget::changeEvent(event);
    // Row height depends on the font metrics, so a new font or style recomputes it.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        FitRowsToFont();
}

int NetworkLinesTable::IdAt(int row) const {
    const QTableWidgetItem* name = item(row, NameColumn);
    return name ? name->data(kIdRole).toInt() : 0;
}

int NetworkLinesTable::RowOf(int id) const {
    const auto found = rows_.find(id);
    // Gives -1 for an id not in the table.
    return found == rows_.end() ? -1 : found->second;
}

void NetworkLinesTable::Retranslate() {
    setHorizontalHeaderLabels(
        {Q(res::Get(res::Str::NetworkColumnName)), Q(res::Get(res::Str::NetworkColumnKind)),
         Q(res::Get(res::Str::NetworkColumnLosses)), Q(res::Get(res::Str::NetworkColumnShare))});
    // The rebuild follows the headings because the kind texts and the total label also come from
    // the resource strings.
    Rebuild();
}

void NetworkLinesTable::Rebuild() {
    filling_ = true;
    const auto& lines = model_->Lines();
    // The current line is remembered by id, not by row, so the current cell follows that line when
    // rows shift; if the line is gone, no current cell is set.
    const int selected = currentRow() >= 0 ? IdAt(currentRow()) : 0;
    // One row more than there are lines, for the total row; FillRow reuses the items already in
    // place.
    setRowCount(static_cast<int>(lines.size()) + 1);
    // Cleared and refilled by FillRow, so ids of removed lines drop out.
    rows_.clear();
    for (std::size_t i = 0; i < lines.size(); ++i)
        FillRow(static_cast<int>(i), i);
    filling_ = false;
    // The total row is written after filling_ is lowered; UpdateTotal raises the flag again
    // itself.
    UpdateTotal();
    if (const int row = RowOf(selected); row >= 0)
        setCurrentCell(row, currentColumn());
}

// Each cell's item is reused or created, then its text, data and flags are all rewritten, so a row
// that held another line is fully overwritten.
void NetworkLinesTable::FillRow(int row, std::size_t lineIndex) {
    const calc::NetworkLine& line = model_->Lines()[lineIndex];
    rows_[line.id] = row;
    const auto cell = [&](int column) {
        QTableWidgetItem* it = item(row, column);
        if (!it) {
            it = new QTableWidgetItem;
            setItem(row, column, it);
        }
        return it;
    };
    const bool manual = line.kind == LineKind::Manual;
    const std::optional<double> losses = model_->Losses(line.id);

    QTableWidgetItem* name = cell(NameColumn);
    name->setData(kIdRole, line.id);
    name->setText(Q(line.name));
    name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);

    QTableWidgetItem* kind = cell(KindColumn);
    kind->setText(Q(calc::KindText(line.kind)));
    kind->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);

    QTableWidgetItem* kwh = cell(LossesColumn);
    // A line without losses goes to the formatter as NaN; kValueRole keeps manualLosses whatever
    // the line's kind.
    kwh->setText(Rounded(losses ? *losses : std::nan(""), 0));
    kwh->setData(kValueRole, line.manualLosses);
    kwh->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Only a hand-typed line gets an editable kWh cell; for the other kinds the value is computed.
    kwh->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable |
                  (manual ? Qt::ItemIsEditable : Qt::NoItemFlags));

    QTableWidgetItem* share = cell(ShareColumn);
    share->setText(Rounded(calc::ShareOfCommonMeter(losses, model_->Balance().commonMeter), 2));
    share->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    share->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
}

void NetworkLinesTable::UpdateRow(int id) {
    const int row = RowOf(id);
    const auto& lines = model_->Lines();
    // The fast path needs the row to still hold the line at the same index, as FillRow laid them
    // out; any mismatch falls back to a full Rebuild.
    if (row < 0 || row >= static_cast<int>(lines.size()) || lines[row].id != id)
        return Rebuild();
    filling_ = true;
    FillRow(row, static_cast<std::size_t>(row));
    filling_ = false;
    UpdateTotal();
}

void NetworkLinesTable::UpdateShares() {
    filling_ = true;
    const auto& lines = model_->Lines();
    // Only the share cells are rewritten; the kWh text is not touched here.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (QTableWidgetItem* share = item(static_cast<int>(i), ShareColumn))
            share->setText(Rounded(calc::ShareOfCommonMeter(model_->Losses(lines[i].id),
                                                            model_->Balance().commonMeter),
                                   2));
    filling_ = false;
    UpdateTotal();
}

void NetworkLinesTable::UpdateTotal() {
    filling_ = true;
    // The total row is the last row; Rebuild sets the row count before this runs.
    const int row = rowCount() - 1;
    // The model caches this result, so calling it on each row update only recomputes after a
    // change.
    const calc::BalanceFigures& f = model_->ComputeBalance();
    const QString texts[ColumnCount] = {Q(res::Get(res::Str::NetworkTotal)), QString(),
                                        Rounded(f.technical, 0), Rounded(f.technicalPercent, 2)};
    for (int column = 0; column < ColumnCount; ++column) {
        QTableWidgetItem* it = item(row, column);
        if (!it) {
            it = new QTableWidgetItem;
            setItem(row, column, it);
        }
        it->setText(texts[column]);
        // Only enabled: the total row cannot be selected or edited.
        it->setFlags(Qt::ItemIsEnabled);
        QFont bold = font();
        bold.setBold(true);
        it->setFont(bold);
        if (column >= LossesColumn)
            it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    filling_ = false;
}

void NetworkLinesTable::OnItemChanged(QTableWidgetItem* changed) {
    // Writes made by this class are ignored, so filling a row does not send its own text back to
    // the model.
    if (filling_)
        return;
    const int id = IdAt(changed->row());
    // A row whose name cell holds no line id is ignored.
    if (id == 0)
        return;
    // RenameLine ignores an unchanged name; a kWh edit carries its value in kValueRole, set by the
    // delegate.
    if (changed->column() == NameColumn)
        model_->RenameLine(id, changed->text().toStdString());
    else if (changed->column() == LossesColumn)
        model_->SetManualLosses(id, changed->data(kValueRole).toDouble());
}

void NetworkLinesTable::OnDoubleClicked(int row, int column) {
    const int id = IdAt(row);
    const calc::NetworkLine* line = model_->Line(id);
    // An id that names no line does nothing.
    if (!line)
        return;
    // On a hand-typed line a double click on the name edits the name, and anywhere else the kWh
    // cell; other lines ask for their calculator page.
    if (line->kind == LineKind::Manual)
        editItem(item(row, column == NameColumn ? NameColumn : LossesColumn));
    else
        emit openLineRequested(id);
}
