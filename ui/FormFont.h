#pragma once

// The window's font: Tahoma at 8 points. Where Tahoma is not installed, the
// window asks for a face of the same widths by its own name, so that every
// font lookup finds its family at once instead of searching for fallbacks.

#include <QFont>
#include <QStringList>

// Faces of Tahoma's widths, in the order of preference.
const QStringList& FormFontStandIns();

QFont FormFont();
