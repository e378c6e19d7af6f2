#pragma once

// Wires the network into the window: a line selector on the trunk-line and
// branch pages, the balance page before the interface page, and the way a
// chosen line comes into its page (through the fields' change path, as if
// typed) and every run of a page's calculator goes back into its line.

#include "calc/Network.h"

#include <QObject>

#include <optional>

class BalancePage;
class CrossSectionDialog;
class LineSelector;
class NetworkFileCommands;
class NetworkModel;
class QWidget;

namespace Ui {
class TForm1;
}

class NetworkPages : public QObject {
    Q_OBJECT
public:
    // Starts with the first-start network made of what the pages show.
    NetworkPages(QWidget* form, Ui::TForm1& ui, NetworkModel* model);

    BalancePage* Balance() const { return balance_; }
    // Opening and saving network files, the CSV export and the report.
    NetworkFileCommands* Files() const { return files_; }

    // Each run of a page's calculator belongs to the line the page shows.
    void TrunkCalculated(const calc::TrunkLineInputs& in, std::optional<double> losses);
    void BranchCalculated(const calc::BranchInputs& in, std::optional<double> losses);

    // Shows a trunk or branch line in its page.
    void OpenLine(int id);
    // A new line of the page's kind, with the page's design values, shown in the page.
    void AddLine(calc::LinePage page);
    // The window that compares the cross-sections of the line a page shows;
    // made when it is first opened.
    void OpenCrossSection(calc::LinePage page);
    CrossSectionDialog* CrossSection() const { return crossSection_; }

private:
    void LoadLine(calc::LinePage page);
    void OpenHelp(const QString& page);

    QWidget* form_;
    Ui::TForm1& ui_;
    NetworkModel* model_;
    LineSelector* trunkSelector_ = nullptr;
    LineSelector* branchSelector_ = nullptr;
    BalancePage* balance_ = nullptr;
    CrossSectionDialog* crossSection_ = nullptr;
    NetworkFileCommands* files_ = nullptr;
};
