#pragma once

// Results written into labels at every keystroke. QLabel::setText asks every
// layout up to the window to lay out again, and the page control then
// repaints the whole window, although a number of another width seldom needs
// other room: the label's design width holds it. WriteResult tells the
// layouts only when the text's needs, as the layouts see them, have changed.

#include <QString>

class QLabel;

void WriteResult(QLabel* label, const QString& text);
