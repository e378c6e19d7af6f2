// Start-up of the program: the application, the main window, the message loop.

#include "language/Localizer.h"
#include "report/ReportCommand.h"
#include "ui/CloseOnSignal.h"
#include "ui/Unit1.h"

#include <QApplication>

#include <iostream>

int main(int argc, char** argv) {
    // "--report": the report is written without a window.
    const std::optional<ReportRequest> report = ReportRequested(argc, argv);
    if (report)
        PrepareReportApplication();
    QApplication app(argc, argv);
    // Names the user's folders (~/.config/brimsota for an installed
    // program's settings, ~/.local/share/brimsota for data) and ties the
    // window to its desktop entry, whatever the executable is called.
    QApplication::setApplicationName(QStringLiteral("brimsota"));
    QApplication::setApplicationVersion(QStringLiteral(BRIMSOTA_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(BRIMSOTA_DESKTOP_ID));

    if (report)
        return RunReport(*report, QCoreApplication::applicationDirPath(), std::cerr);

    // Asked to stop by the system, the program closes its window as the user
    // does, and the settings are saved.
    CloseOnSignal closeOnSignal;

    // Automatic translation of new windows is on before the main window
    // exists; the language itself is loaded later, by OpenConfig while the
    // window is created.
    Localizer::Instance().SetAutoTranslate(true);

    Form1 = new TForm1();
    Form1->show();
    // A stop that came while the window was being made closes it now.
    if (closeOnSignal.Received())
        QMetaObject::invokeMethod(Form1, &QWidget::close, Qt::QueuedConnection);
    const int code = QApplication::exec();
    delete Form1;
    return code;
}
