#pragma once

// Finds and loads the chart module (the plugin that draws charts with Qt
// Charts) the first time a chart is asked for. It is looked for in the
// directories a caller added, beside the executable, and in the program's
// own library folder of an installed copy.

#include <QString>
#include <QStringList>

class CrossSectionChartEngine;

// The module's base name, as a message names it.
QString ChartModuleName();

// Directories to look in before the usual ones (test programs that do not
// lie beside the module).
void AddChartModuleDirectory(const QString& directory);

// The module's engine; null when the module cannot be found or loaded. A
// failed search is repeated at the next call; a loaded module stays.
CrossSectionChartEngine* ChartEngine();
