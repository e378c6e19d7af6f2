#pragma once

// The page "Баланс сети": the inputs of the balance, its results and
// verdict, its picture, its step-by-step explanation behind an eye button,
// and the table of the network's lines.

#include "calc/Balance.h"
#include "ui/ResultLabels.h"

#include <QWidget>

#include <string>

class BalancePicture;
class NetworkLinesTable;
class NetworkModel;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TsDecimalSpinEdit;
class TsSpinEdit;

class BalancePage : public QWidget {
    Q_OBJECT
public:
    explicit BalancePage(NetworkModel* model, QWidget* parent = nullptr);

    NetworkLinesTable* LinesTable() const { return table_; }
    // Texts written from the resource strings, after a language change.
    void Retranslate();
    // Shows the model's balance inputs in the fields.
    void ShowInputs();

signals:
    void openLineRequested(int id);
    void helpRequested(const QString& page);

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildInputs(QGridLayout* grid);
    void BuildResults(QGridLayout* grid);
    void ReadInputs();
    void Recalculate();
    void WriteExplanation();
    void AddManualLine();
    void DeleteChosenLine();
    void UpdateDeleteButton();

    NetworkModel* model_;
    QLineEdit* communityName_ = nullptr;
    TsSpinEdit* commonMeter_ = nullptr;
    TsSpinEdit* householdMeters_ = nullptr;
    TsSpinEdit* households_ = nullptr;
    TsDecimalSpinEdit* commonClass_ = nullptr;
    TsDecimalSpinEdit* householdClass_ = nullptr;
    TsDecimalSpinEdit* tariff_ = nullptr;
    QLabel* verdict_ = nullptr;
    QLabel* periodNote_ = nullptr;
    BalancePicture* picture_ = nullptr;
    QToolButton* eye_ = nullptr;
    QPlainTextEdit* explanation_ = nullptr;
    NetworkLinesTable* table_ = nullptr;
    QPushButton* addManual_ = nullptr;
    QPushButton* deleteLine_ = nullptr;
    bool showingInputs_ = false;
    ResultLabels results_{this};
};
