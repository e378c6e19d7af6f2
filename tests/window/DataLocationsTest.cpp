// Language files and styles of an installed program: looked up beside the
// executable first, then in <prefix>/share/brimsota, found from <prefix>/bin.

#include "resources/DataLocations.h"
#include "language/ApplyLanguage.h"
#include "ui/Unit1.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Builds a temporary install tree, prefix/bin beside prefix/share/brimsota/Styles, plus an
// unrelated work folder, and places one language file and one style in the shared folder only.
class DataLocationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        root_dir_ = QDir(root_.path());
        ASSERT_TRUE(root_dir_.mkpath("prefix/bin") && root_dir_.mkpath("work") &&
                    root_dir_.mkpath("prefix/share/brimsota/Styles"));
        bin_ = root_dir_.filePath("prefix/bin");
        data_ = root_dir_.filePath("prefix/share/brimsota");
        Put(data_ + "/Бримсота.en.lng");
        Put(data_ + "/Styles/Установленный.qss");
    }
    // The content is a single comment line; only the file's existence matters to the lookups.
    static void Put(const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write("; Бримсота language file\n");
    }

    QTemporaryDir root_;
    QDir root_dir_;
    QString bin_, data_;
};

TEST_F(DataLocationsTest, InstalledDataFolderComesAfterTheExecutablesFolder) {
    EXPECT_TRUE(IsInstalledLayout(bin_));
    EXPECT_FALSE(IsInstalledLayout(root_dir_.filePath("work")));
    // The trailing slash on the argument does not show in the result: folders[0] equals bin_
    // without it, and the shared folder appears exactly once.
    const QStringList folders = DataDirectories(bin_ + "/");
    ASSERT_GE(folders.size(), 2);
    EXPECT_EQ(folders[0], bin_);
    EXPECT_EQ(folders[1], data_);
    EXPECT_EQ(folders.count(data_), 1);

    // A language file: the working directory, beside the executable, installed.
    const QString name = LanguageFileName(InterfaceLanguage::English);
    const QString work = root_dir_.filePath("work");
    // FindLanguageFile returns the file from the first folder in list order that holds it, so each
    // copy put nearer the front wins, and a name found nowhere gives an empty string.
    EXPECT_EQ(FindLanguageFile(name, QStringList{work} + folders), data_ + "/" + name);
    Put(bin_ + "/" + name);
    EXPECT_EQ(FindLanguageFile(name, QStringList{work} + folders), bin_ + "/" + name);
    Put(work + "/" + name);
    EXPECT_EQ(FindLanguageFile(name, QStringList{work} + folders), work + "/" + name);
    EXPECT_TRUE(FindLanguageFile("Бримсота.xx.lng", QStringList{work} + folders).isEmpty());
}

TEST_F(DataLocationsTest, InstalledWindowOffersTheInstalledStylesUnlessStylesLieBesideIt) {
    {
        // This first window is destroyed at the end of its block, before the second one is built.
        TForm1 form(bin_);
        EXPECT_EQ(form.SkinDirectory(), data_ + "/Styles");
        EXPECT_TRUE(form.sSkinManager1->skinNames().contains("Установленный"));
        form.close();
    }
    // Even an empty Styles folder beside the executable takes precedence, and then the installed
    // style is no longer offered.
    ASSERT_TRUE(QDir(bin_).mkdir("Styles"));
    TForm1 form(bin_);
    EXPECT_EQ(form.SkinDirectory(), bin_ + "/Styles");
    EXPECT_FALSE(form.sSkinManager1->skinNames().contains("Установленный"));
    form.close();
}

} // namespace
