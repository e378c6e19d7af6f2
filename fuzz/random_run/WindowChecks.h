#pragma once

// What the random run checks of the window. Each check returns what went
// wrong, for the user to read, or an empty text when all is well.

#include <map>
#include <string>

class QWidget;

// No label of the window or of a window it opened, and not the window's
// title, holds a value that is not a number (inf, NaN) or the text of an
// exception.
std::string CheckShownTexts(QWidget* window);

// Running the window's calculators again changes no text: every result
// already follows its inputs.
std::string CheckResultsAreCurrent(QWidget* window);

// What the next start must show again: every input (spin fields, edit
// fields, drop-down lists, check boxes, radio buttons), the cells of every
// table, the look (styling, the style shown, the style sheet), the window's
// title and the texts of the language, each by a name.
using WindowState = std::map<std::string, std::string>;

// Of a window that has just been closed, with each field put into the form
// the next start gives it back in: an integer as leaving the field leaves it,
// a decimal as the settings file's 15 significant digits give it. Returns a
// problem when a value cannot come back at all.
std::string StateAtClose(QWidget* window, WindowState& state);
// Of a window that has just been started, as it shows.
WindowState StateAtStart(QWidget* window);

std::string CompareStates(const WindowState& atClose, const WindowState& atStart);
