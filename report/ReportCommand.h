#pragma once

// The report without a window, for automation:
//   brimsota --report OUT.pdf                  the network of the settings file
//   brimsota --report NETWORK.brimnet OUT.pdf  the network of a network file
// in the interface language of the settings file. Success exits 0; an error
// is one line on standard error and a non-zero exit.

#include <QString>

#include <optional>
#include <ostream>

struct ReportRequest {
    QString network; // empty: the settings file's network
    QString output;
    bool wellFormed = false; // one or two paths after --report
};

// The request when the command line holds --report; none otherwise, and the
// program starts as always.
std::optional<ReportRequest> ReportRequested(int argc, char** argv);

// Before the application is made: a report needs no screen, so it runs
// offscreen unless another platform was asked for.
void PrepareReportApplication();

// Writes the report. `applicationDirectory` is where the settings file is
// looked for. Returns the exit code: 0 written, 1 a file could not be read
// or written, 2 a malformed command line.
int RunReport(const ReportRequest& request, const QString& applicationDirectory,
              std::ostream& errors);
