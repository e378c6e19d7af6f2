#pragma once

// The lines of the network as a table for a spreadsheet: UTF-8 with a
// byte-order mark, ";" between fields, CR LF after each record, numbers with
// the program's decimal separator, so that a spreadsheet of the user's
// language opens it as columns.

#include "calc/Balance.h"
#include "calc/Network.h"
#include "calc/NumberDisplay.h"

#include <string>
#include <string_view>
#include <vector>

namespace calc {

inline constexpr char kCsvSeparator = ';';

// One field: in quotes, with its quotes doubled, when it holds the separator,
// a quote, CR or LF.
std::string CsvField(std::string_view text);

// A text of the user's (a name, a material): as CsvField, and with an
// apostrophe before a first character that would make a spreadsheet take it
// for a formula (=, +, -, @).
std::string CsvText(std::string_view text);

// The heading row, one row a line in network order with its kind, inputs,
// kWh lost and percentages, and the total row.
std::string NetworkCsv(const std::vector<NetworkLine>& lines, const BalanceInputs& balance,
                       const NumberFormat& fmt);

} // namespace calc
