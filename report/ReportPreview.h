#pragma once

// The report on screen before it goes out: its pages as they will print,
// with buttons to print it, to save it as PDF, to zoom and to close.

#include "report/LossReport.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QPrintPreviewWidget;

class ReportPreview : public QDialog {
    Q_OBJECT
public:
    // suggestedPdf: the path the save dialog offers first.
    ReportPreview(LossReport report, QString suggestedPdf, QWidget* parent = nullptr);
    ~ReportPreview() override;

    // Asks for a path and writes the PDF there; a failure shows a message
    // naming the file and why. False when cancelled or failed.
    bool SavePdf();
    void PrintReport();

    const LossReport& Report() const { return report_; }

private:
    LossReport report_;
    QString suggestedPdf_;
    std::unique_ptr<QPrinter> printer_;
    QPrintPreviewWidget* pages_ = nullptr;
};

// Shows the report. The default opens a ReportPreview and waits until it is
// closed; tests put in a hook of their own, so no window waits for a click.
using ReportPreviewHook =
    std::function<void(QWidget* parent, const LossReport& report, const QString& suggestedPdf)>;

// An empty hook puts the default back. Returns the hook that was in force.
ReportPreviewHook SetReportPreviewHook(ReportPreviewHook hook);

void ShowReportPreview(QWidget* parent, const LossReport& report, const QString& suggestedPdf);
