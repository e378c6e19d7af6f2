#pragma once

// An entry still being typed into a cell of a table when the window closes
// is an entry all the same: it goes into the table before the save.

class QWidget;

// Commits and closes every cell editor open in the item views of `window`.
void FinishOpenEdits(QWidget* window);
