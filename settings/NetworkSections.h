#pragma once

// The network in an INI document: the balance inputs in [BALANCE], the line
// each calculator page edits in [NETWORK], and every line in a section
// [LINE_<id>] of its own, in network order, its inputs under the keys of the
// page sections ([INTERFACE_380], [INTERFACE_220]) and, for a trunk or branch
// line, the cost of re-wiring it (RewiringCost). Used by the settings file
// and by network files. Plain C++ (no Qt).
//
// Reading never fails: a damaged entry takes its default, a damaged line
// keeps what it can, and no line is lost for another's sake.

#include "calc/Balance.h"
#include "calc/Network.h"
#include "calc/NumberDisplay.h"
#include "settings/IniDocument.h"

#include <string>
#include <vector>

namespace settings {

struct StoredNetwork {
    std::vector<calc::NetworkLine> lines; // in network order
    int trunkSelected = 0;                // ids of the lines the two pages edit
    int branchSelected = 0;
    calc::BalanceInputs balance;
};

inline constexpr const char* kBalanceSection = "BALANCE";
inline constexpr const char* kNetworkSection = "NETWORK";

// "LINE_<id>".
std::string LineSection(int id);

// Whether the document holds a network: [NETWORK] or a line section.
bool HasNetworkLines(const ini::Document& doc);

// The balance inputs of [BALANCE], defaults where missing or damaged.
calc::BalanceInputs ReadBalance(const ini::Document& doc, const std::string& decimalSeparator);

// What a line's missing or damaged keys fall back to; an empty or missing
// material takes the material of these too.
struct LineDefaults {
    calc::TrunkLineInputs trunk;
    calc::BranchInputs branch;
};

// The lines of the document in file order, with the selections of [NETWORK]
// (0 where missing) and the balance inputs.
StoredNetwork ReadNetwork(const ini::Document& doc, const std::string& decimalSeparator,
                          const LineDefaults& defaults = {});

// Writes [BALANCE], [NETWORK] and a section for every line, and removes the
// sections of lines the network no longer has. Keys the program does not
// know stay where they are, but for those of line sections that were not in
// the network's order: these are written anew.
void WriteNetwork(ini::Document& doc, const StoredNetwork& network, const calc::NumberFormat& fmt);

// The first-start network: one trunk line (id 1) and one group of branches
// (id 2) with the given inputs, each page editing its line.
StoredNetwork FirstStartNetwork(const calc::TrunkLineInputs& trunk,
                                const calc::BranchInputs& branch);

// Gives each calculator page a line of its own where the network has none:
// the first-start line of that page, with the inputs of `defaults`.
void GiveEveryPageALine(StoredNetwork& network, const LineDefaults& defaults);

// The inputs of the page sections ([INTERFACE_380], [INTERFACE_220] and the
// power-factor choice of [INTERFACE_L]), `defaults` where missing or damaged.
LineDefaults ReadPageSections(const ini::Document& doc, const std::string& decimalSeparator,
                              const LineDefaults& defaults = {});

// The network of a settings file, given what the two pages show (`pages`,
// the page sections as the window read them): the file's network with the
// lines the pages edit taking the pages' inputs, and a page without a line
// of its own getting the one it shows; for a file without a network, the
// first-start network of the pages.
StoredNetwork SettingsNetwork(const ini::Document& doc, const std::string& decimalSeparator,
                              const LineDefaults& pages, const LineDefaults& defaults);

} // namespace settings
