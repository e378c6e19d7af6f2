#pragma once

// The program's icon in every size drawn for it. The files are decoded when
// a size is first asked for: a platform that shows no window icon, or shows
// one size of it, decodes no more than it needs.

#include <QIcon>

QIcon ApplicationIcon();
