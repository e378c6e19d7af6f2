#pragma once

// The strip at the top of the balance page: open and save the network as a
// file of its own, export its lines for a spreadsheet, and make the report.

#include <QWidget>

class QPushButton;

class NetworkFileBar : public QWidget {
    Q_OBJECT
public:
    explicit NetworkFileBar(QWidget* parent = nullptr);

signals:
    void openRequested();
    void saveRequested();
    void exportRequested();
    void reportRequested();
};

// A "Отчёт…" button for another page's strip; objectName as given.
QPushButton* MakeReportButton(const QString& objectName, QWidget* parent);
