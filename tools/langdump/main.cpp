// Creates the main window offscreen with its built-in texts and writes every
// translatable text of it and of the windows it opens on demand, and every
// resource string, as a language file:
//   langdump [output.lng]      (standard output without an argument)

#include "language/LanguageFile.h"
#include "language/WindowTexts.h"
#include "resources/ResourceStrings.h"
#include "ui/ChartModule.h"
#include "ui/CrossSectionDialog.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <string_view>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Named before the working directory changes below.
    const QString target =
        argc < 2 ? QString() : QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();

    // An empty directory as working and settings directory: no settings file
    // gives the design values, and no language file is found there.
    QTemporaryDir empty;
    if (!empty.isValid() || !QDir::setCurrent(empty.path())) {
        std::fputs("langdump: cannot make a temporary directory\n", stderr);
        return 1;
    }
    TForm1 window(empty.path() + QLatin1Char('/'));

    for (int i = 0; i < res::Count(); ++i) {
        if (res::Get(res::Table()[i].id) != res::Table()[i].russian) {
            std::fputs("langdump: a language file beside the tool was loaded; move it away\n",
                       stderr);
            return 1;
        }
    }
    lang::LanguageFile file = lang::DumpLanguage(&window, "Русский");
    // Made after the main window's texts are taken: a child window's texts
    // belong to its own section.
    AddChartModuleDirectory(QStringLiteral(BRIMSOTA_CHART_MODULE_DIR));
    CrossSectionDialog crossSection(window.Network(), &window);
    file.windows[crossSection.objectName().toStdString()] = lang::TranslatableTexts(&crossSection);
    const std::string text = lang::WriteLanguageFile(file);

    if (argc < 2) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        return 0;
    }
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        out.write(text.data(), qint64(text.size())) != qint64(text.size())) {
        std::fprintf(stderr, "langdump: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
