#pragma once

// The strip at the top of the trunk-line and branch pages that says which
// line of the network the page edits: its name (editable), a button that adds
// a new line of the page's kind and one that deletes the line shown. On the
// branch page it also says whether the line is a group of branches or a
// lighting line.

#include "calc/Network.h"

#include <QWidget>

#include <unordered_map>

class NetworkModel;
class QComboBox;
class QLabel;
class QPushButton;

class LineSelector : public QWidget {
    Q_OBJECT
public:
    // Object names start with "Trunk" or "Branch" after the page.
    LineSelector(calc::LinePage page, NetworkModel* model, QWidget* parent = nullptr);

    // Texts that come from the resource strings, after a language change.
    void Retranslate();

    // Puts a button of another command at the strip's far end.
    void AddCommand(QWidget* command);

signals:
    // The add button: the page knows the values a new line starts from.
    void addRequested(calc::LinePage page);

protected:
    void changeEvent(QEvent* event) override;

private:
    void Rebuild();
    void ShowSelection();
    void ShowLine(int id);
    void DeleteSelected();
    int IdAt(int index) const;
    int IndexOf(int id) const;

    calc::LinePage page_;
    NetworkModel* model_;
    QLabel* caption_ = nullptr;
    QComboBox* names_ = nullptr;
    QComboBox* kind_ = nullptr; // branch page only
    QPushButton* add_ = nullptr;
    QPushButton* delete_ = nullptr;
    // Entry of each line in the names list; every change of a line looks here.
    std::unordered_map<int, int> entries_; // id -> index
};
