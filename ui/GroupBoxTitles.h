#pragma once

#include <QRect>

class QGroupBox;

// A style sheet places a group box's contents at a fixed distance below its
// top edge, while the title grows with the font; with a larger font the first
// row would run into the title. Once installed, every group box of the
// program starts its contents below its title, under any style and font.

// Safe to call repeatedly.
void KeepGroupBoxContentsBelowTitles();

// Where the box's style draws its title; empty without a title.
QRect GroupBoxTitleRect(const QGroupBox* box);
