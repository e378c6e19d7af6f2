#pragma once

// The lines of the network on the balance page: name, kind, kWh lost and the
// share of the common meter, with a total row. Names are edited in place, and
// so are the kWh of a line whose losses are typed in by hand; a double click
// on a trunk or branch line asks for it to be opened in its page.

#include <QTableWidget>

#include <unordered_map>

class NetworkModel;

class NetworkLinesTable : public QTableWidget {
    Q_OBJECT
public:
    enum Column { NameColumn, KindColumn, LossesColumn, ShareColumn, ColumnCount };

    explicit NetworkLinesTable(NetworkModel* model, QWidget* parent = nullptr);

    // The id of the line in a row; 0 for the total row.
    int IdAt(int row) const;
    int RowOf(int id) const;
    // Headings and kinds come from the resource strings.
    void Retranslate();

signals:
    void openLineRequested(int id);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void FitRowsToFont();
    void FitColumnsToContents(bool on);
    void Rebuild();
    void UpdateRow(int id);
    void UpdateShares();
    void UpdateTotal();
    void FillRow(int row, std::size_t lineIndex);
    void OnItemChanged(QTableWidgetItem* item);
    void OnDoubleClicked(int row, int column);

    NetworkModel* model_;
    std::unordered_map<int, int> rows_; // id -> row
    bool filling_ = false;
};
