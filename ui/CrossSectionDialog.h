#pragma once

// The window "Подбор сечения провода": what the line a calculator page shows
// would lose with each standard cross-section of self-supporting insulated
// wire, as a chart (kWh on the left axis, roubles at the balance page's
// tariff on the right, the line's own wire marked) and as a table with the
// savings against the own wire and the payback of a re-wiring whose cost is
// typed in here and kept with the line.
//
// It stays open beside the main window and follows the line the page shows,
// its inputs and the tariff; it recalculates once per round of changes, and
// only while it is shown.

#include "calc/CrossSectionChoice.h"
#include "ui/CrossSectionChartEngine.h"

#include <QDialog>

class NetworkModel;
class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;
class TsDecimalSpinEdit;

class CrossSectionDialog : public QDialog {
    Q_OBJECT
public:
    CrossSectionDialog(NetworkModel* model, QWidget* parent);

    // Shows the window for the line the page edits and brings it to the front.
    void ShowFor(calc::LinePage page);
    calc::LinePage Page() const { return page_; }

    // What the window shows now, after any pending recalculation.
    const calc::CrossSectionChoice& Choice();
    const CrossSectionChartData& Chart();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Schedule();
    void Update();
    void ShowCost();
    void CostEdited();
    void CopyChart();
    void Retranslate();

    NetworkModel* model_;
    CrossSectionChartEngine* engine_ = nullptr; // none when the chart module is missing
    calc::LinePage page_ = calc::LinePage::Trunk;
    QLabel* lineName_ = nullptr;
    QWidget* chart_ = nullptr; // the module's view, or a note that it is missing
    QTableWidget* table_ = nullptr;
    TsDecimalSpinEdit* cost_ = nullptr;
    QPushButton* copy_ = nullptr;
    QTimer* pending_ = nullptr;
    bool showingCost_ = false;
    bool sized_ = false;
    calc::CrossSectionChoice choice_;
    CrossSectionChartData chartData_;
};
