// Window tests run offscreen; a modal dialog that appears fails the test
// instead of waiting for a click that never comes. The user's configuration
// folder is a temporary one, so no test writes settings into the real one.

#include "ui/ChartModule.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    AddChartModuleDirectory(QStringLiteral(BRIMSOTA_CHART_MODULE_DIR));

    QTimer modalGuard;
    QObject::connect(&modalGuard, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "unexpected modal window: " << modal->metaObject()->className() << " "
                          << modal->windowTitle().toStdString();
            modal->close();
        }
    });
    modalGuard.start(50);

    return RUN_ALL_TESTS();
}
