#pragma once

// The network's part of the settings file. The page sections keep what the
// trunk-line and branch pages show (their selected lines), as they always
// did; the rest of the network goes into sections of its own, and only once
// it differs from the first-start network of one trunk line and one group of
// branches, so a settings file of the old form stays byte for byte.

#include "settings/IniDocument.h"

class TForm1;

namespace settings {

// After the page keys: replaces the network with the one of the file, or,
// for a file without one, with the first-start network of what the pages show.
void OpenNetwork(TForm1& form, const ini::Document& doc);

// After the page keys: writes the network's sections when needed.
void SaveNetwork(TForm1& form, ini::Document& doc);

} // namespace settings
