#pragma once

// The report for the general meeting: the heading, the balance of the
// network with its picture, every line in a section of its own with the
// values its page shows (and a trunk line's trace), the method with the help
// book's formulas, and a line for the signature; A4 portrait, pages numbered.
// Built from the network's data by running the calculators (never from the
// window's labels), in the language of the resource strings, and only when
// asked for.

#include "calc/Balance.h"
#include "calc/Network.h"
#include "calc/ReportContent.h"
#include "settings/NetworkFile.h"

#include <QByteArray>
#include <QDate>

#include <filesystem>
#include <vector>

class QPagedPaintDevice;

class LossReport {
public:
    LossReport(const std::vector<calc::NetworkLine>& lines, const calc::BalanceInputs& balance,
               const calc::NumberFormat& fmt, QDate date = QDate::currentDate());

    const calc::NetworkReport& Content() const { return content_; }

    // Whether the section of each trunk and branch line also compares the
    // standard cross-sections of its wire: the table of the cross-section
    // window and its chart. Off unless asked for.
    void SetCrossSections(bool on) { crossSections_ = on; }
    bool CrossSections() const { return crossSections_; }

    // Sets the device to A4 portrait, paints every page on it and returns the
    // page count (0 when the device could not be painted on).
    int Print(QPagedPaintDevice& device) const;

    // The report as a PDF document; empty when it could not be painted.
    QByteArray Pdf() const;
    // Writes the PDF document whole into `file`; a report that could not be
    // painted is a failed write, never an empty file.
    settings::FileProblem SavePdf(const std::filesystem::path& file) const;

private:
    calc::NetworkReport content_;
    std::vector<calc::NetworkLine> lines_; // beside content_.lines
    calc::NumberFormat fmt_;
    QDate date_;
    bool crossSections_ = false;
};
