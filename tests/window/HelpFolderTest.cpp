// The help page shows wherever the program lies: its folder's path may hold
// blanks, "%", "#" and Cyrillic letters.

#include "help/THelpBrowser.h"
#include "ui/Unit1.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// Run here, and by the next test from a copy of this program in an awkward
// folder.
TEST(HelpFolder, StartPageAndItsPicturesShowInTheWindow) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TForm1 form(dir.path());
    auto* browser = form.findChild<THelpBrowser*>("WebBrowser1");
    ASSERT_NE(browser, nullptr);
    ASSERT_TRUE(browser->HasDocument()) << browser->LocationURL().toStdString();
    EXPECT_EQ(THelpBrowser::ResourcePath(browser->source()), "INDEX");
    EXPECT_FALSE(browser->toPlainText().isEmpty());

    // Links and pictures are relative to the page that holds them.
    browser->setSource(browser->source().resolved(QUrl("МЕТОДИКА380")));
    EXPECT_EQ(THelpBrowser::ResourcePath(browser->source()), "МЕТОДИКА380");
    const QVariant picture = browser->loadResource(
        QTextDocument::ImageResource, browser->source().resolved(QUrl("RT_RCDATA/Ф1")));
    EXPECT_FALSE(picture.value<QImage>().isNull());
}

TEST(HelpFolder, StartPageShowsFromAFolderWithBlanksPercentHashAndCyrillic) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath("Бримсота #2 100% (копия)");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString copy = folder + "/window_tests";
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), copy));

    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(copy, {"--gtest_filter=HelpFolder.StartPageAndItsPicturesShowInTheWindow"});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString output = QString::fromUtf8(child.readAll());
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

} // namespace
