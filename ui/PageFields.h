#pragma once

// The inputs of the trunk-line and branch pages as the calculators take them,
// read from the fields and put back into them. Putting a line into a page
// goes through each field's change path, exactly as typing would.

#include "calc/Branch.h"
#include "calc/TrunkLine.h"
#include "settings/NetworkSections.h"

namespace Ui {
class TForm1;
}

calc::TrunkLineInputs ReadTrunkPage(const Ui::TForm1& f);
void WriteTrunkPage(Ui::TForm1& f, const calc::TrunkLineInputs& in);

calc::BranchInputs ReadBranchPage(const Ui::TForm1& f);
void WriteBranchPage(Ui::TForm1& f, const calc::BranchInputs& in);

// What a stored line's missing keys fall back to: the design values, and the
// page's fallback entry for a missing material, as in the page sections.
settings::LineDefaults MissingKeyDefaults(const Ui::TForm1& f);
