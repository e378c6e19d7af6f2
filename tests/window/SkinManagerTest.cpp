// The styling switch, the style list and the selector bound to it.

#include "ui/SkinManager.h"
#include "ui/BuiltInStyle.h"
#include "ui/TsSkinProvider.h"
#include "ui/TsSkinSelector.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kInternal = QStringLiteral("Windows 10 (внутренний)");

class SkinManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Each test starts from an empty folder, so only the files it writes are listed.
        manager.setSkinDirectory(dir.path());
    }

    // A style file whose text tells it apart from every other.
    QString writeStyle(const QString& name) {
        // The colour is the same in every sheet; the trailing comment with the name makes the
        // whole text unique, so comparing qApp->styleSheet() shows which file is applied.
        const QString sheet = QStringLiteral("QLabel { color: #123456; } /* %1 */").arg(name);
        writeFile(name + QStringLiteral(".qss"), sheet.toUtf8());
        return sheet;
    }
    void writeFile(const QString& fileName, const QByteArray& text) {
        QFile file(dir.filePath(fileName));
        // ASSERT_TRUE returns only from this helper, so a failed write is reported while the
        // caller goes on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir dir;
    SkinManager manager;
};

QStringList items(const QComboBox& box) {
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
        texts << box.itemText(i);
    return texts;
}

bool itemEnabled(const QComboBox& box, int row) {
    // The item's enabled state is read from the flags in the combo box's model; the "Standard
    // theme" entry loses it while styling is off.
    return box.model()->index(row, 0).flags().testFlag(Qt::ItemIsEnabled);
}

} // namespace

// Making a manager alone switches styling on with the built-in look, and leaving the scope must
// remove both the style and the sheet.
TEST(SkinManagerLifetime, StartsStyledWithTheInternalStyleAndCleansUp) {
    {
        SkinManager manager;
        EXPECT_EQ(manager.objectName(), "sSkinManager1");
        EXPECT_TRUE(manager.Active());
        EXPECT_EQ(manager.SkinName(), kInternal);
        EXPECT_EQ(manager.appliedSkinName(), kInternal);
        // The built-in look is a style, not a sheet.
        EXPECT_NE(qobject_cast<BuiltInStyle*>(QApplication::style()), nullptr);
        EXPECT_TRUE(qApp->styleSheet().isEmpty());
        // The built-in look has sheet text of its own even though it is applied as a style and the
        // application sheet stays empty.
        EXPECT_FALSE(manager.styleSheetOf(kInternal).isEmpty());
    }
    EXPECT_EQ(qobject_cast<BuiltInStyle*>(QApplication::style()), nullptr);
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
}

// A new window is made before the old one goes: its manager must not take the
// old one's look for the plain one, or the plain look never comes back.
TEST(SkinManagerLifetime, OverlappingManagersLeaveThePlainLookBehind) {
    // The plain style and palette are recorded before any manager exists, to compare with them
    // once both managers are gone.
    const QString plainStyle = QApplication::style()->name();
    const QPalette plainPalette = QApplication::palette();
    {
        auto first = std::make_unique<SkinManager>();
        SkinManager second;
        // The first manager goes while the second still lives, so the built-in style must stay
        // until the second goes too.
        first.reset();
        EXPECT_NE(qobject_cast<BuiltInStyle*>(QApplication::style()), nullptr);
    }
    EXPECT_EQ(qobject_cast<BuiltInStyle*>(QApplication::style()), nullptr);
    EXPECT_EQ(QApplication::style()->name(), plainStyle);
    EXPECT_EQ(QApplication::palette(), plainPalette);
}

TEST_F(SkinManagerTest, OffShowsThePlainLookAndOnBringsBackTheStyleLastUsed) {
    const QString alpha = writeStyle("Alpha");
    const QString beta = writeStyle("Beta");

    manager.setSkinName("Alpha");
    EXPECT_EQ(qApp->styleSheet(), alpha);
    // A style file is shown over the plain style, not over the built-in one.
    EXPECT_EQ(qobject_cast<BuiltInStyle*>(QApplication::style()), nullptr);

    // Switching off clears the sheet and leaves the plain style, keeps the chosen name and leaves
    // the shown name empty.
    manager.setActive(false);
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
    EXPECT_EQ(qobject_cast<BuiltInStyle*>(QApplication::style()), nullptr);
    EXPECT_EQ(manager.SkinName(), "Alpha");
    EXPECT_TRUE(manager.appliedSkinName().isEmpty());

    // A name set while off is only remembered.
    manager.setSkinName("Beta");
    EXPECT_TRUE(qApp->styleSheet().isEmpty());

    // Switching on applies the name chosen last (Beta), not the one shown before switching off.
    manager.setActive(true);
    EXPECT_EQ(qApp->styleSheet(), beta);
    EXPECT_EQ(manager.appliedSkinName(), "Beta");
}

// A layout squeezed below its buttons' height (a page not shown yet) must not
// flatten them to nothing: the look keeps them a line high, and gives each
// button its own minimum back when it goes.
TEST_F(SkinManagerTest, TheLookKeepsButtonsALineHighAndGivesTheirOwnMinimumBack) {
    QWidget bar;
    auto* plain = new QPushButton(QStringLiteral("Открыть сеть…"), &bar);
    auto* sized = new QPushButton(QStringLiteral("Рассчитать"), &bar);
    sized->setMinimumSize(321, 25);
    plain->ensurePolished();
    sized->ensurePolished();
    // Under the look a button with no minimum of its own gets a height of 21.
    EXPECT_EQ(plain->minimumHeight(), 21);
    // The width of 321 set by hand is kept while the height of 25 becomes 21; switching off puts
    // back 321 by 25.
    EXPECT_EQ(sized->minimumSize(), QSize(321, 21));

    manager.setActive(false);
    EXPECT_EQ(plain->minimumSize(), QSize(0, 0));
    EXPECT_EQ(sized->minimumSize(), QSize(321, 25));
    manager.setActive(true);
    EXPECT_EQ(sized->minimumSize(), QSize(321, 21));
}

TEST_F(SkinManagerTest, SwitchingToTheStateItHasDoesNothing) {
    QSignalSpy state(&manager, &SkinManager::stateChanged);
    QSignalSpy look(&manager, &SkinManager::lookChanged);
    // The manager is already on with the built-in look, so neither call may signal.
    manager.setActive(true);
    manager.setSkinName(kInternal);
    EXPECT_EQ(state.count(), 0);
    EXPECT_EQ(look.count(), 0);

    // The first call switches off and sends each signal once; the second changes nothing.
    manager.setActive(false);
    manager.setActive(false);
    EXPECT_EQ(state.count(), 1);
    EXPECT_EQ(look.count(), 1);
}

TEST_F(SkinManagerTest, AnUnknownNameIsKeptAndShowsTheInternalStyle) {
    writeStyle("Alpha");
    manager.setSkinName("Alpha");
    // The unknown name stays chosen, while the look falls back to the built-in style with no
    // sheet.
    manager.setSkinName("Deleted since last run");
    EXPECT_EQ(manager.SkinName(), "Deleted since last run");
    EXPECT_EQ(manager.appliedSkinName(), kInternal);
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
    EXPECT_NE(qobject_cast<BuiltInStyle*>(QApplication::style()), nullptr);

    // The file comes back: switching on again finds it.
    writeStyle("Deleted since last run");
    // Switching off and on again makes the manager look the name up in the folder once more.
    manager.setActive(false);
    manager.setActive(true);
    EXPECT_EQ(manager.appliedSkinName(), "Deleted since last run");
}

TEST_F(SkinManagerTest, NamesDifferingOnlyInCaseFindTheFile) {
    const QString sheet = writeStyle("Тёмный");
    // A lower-case name finds the file, and the shown name takes the file's own spelling.
    manager.setSkinName("тёмный");
    EXPECT_EQ(manager.appliedSkinName(), "Тёмный");
    EXPECT_EQ(qApp->styleSheet(), sheet);
}

TEST_F(SkinManagerTest, ListsTheInternalStyleAndTheStyleFilesSortedByName) {
    for (const char* name : {"Тяжёлый", "beta", "Тёмный", "Alpha", "Style 10", "Style 9"})
        writeStyle(QString::fromUtf8(name));
    // Neither a file of another extension nor a folder named like a style file is listed.
    writeFile("notes.txt", "not a style");
    ASSERT_TRUE(QDir(dir.path()).mkdir("Folder.qss"));

    // The expected order ignores case ("Alpha" before "beta") and compares numbers by value
    // ("Style 9" before "Style 10"); the Latin names come before the Cyrillic ones, so kInternal
    // falls between "Style 10" and "Тёмный".
    const QStringList expected{"Alpha",   "beta",   "Style 9", "Style 10",
                               kInternal, "Тёмный", "Тяжёлый"};
    EXPECT_EQ(manager.skinNames(), expected);

    TsSkinSelector selector;
    selector.setSkinManager(&manager);
    // The selector puts a "Standard theme" entry before the manager's names.
    EXPECT_EQ(items(selector), QStringList{"Standard theme"} + expected);
}

TEST_F(SkinManagerTest, EmptyOrMissingSkinDirectoryListsOnlyTheInternalStyle) {
    // An empty folder, a folder that does not exist and an empty path each list only the built-in
    // look.
    for (const QString& directory : {dir.path(), dir.filePath("missing"), QString()}) {
        SCOPED_TRACE(directory.toStdString());
        manager.setSkinDirectory(directory);
        EXPECT_EQ(manager.skinNames(), QStringList{kInternal});
        TsSkinSelector selector;
        selector.setSkinManager(&manager);
        EXPECT_EQ(items(selector), (QStringList{"Standard theme", kInternal}));
    }
}

TEST_F(SkinManagerTest, RelativePicturesOfAStyleFileAreFoundBesideIt) {
    writeFile("Pictures.qss", "QCheckBox::indicator:checked { image: url(img/tick.png); }\n"
                              "QLabel { image: url(\":/styles/icons/check-000000.png\"); }\n");
    // A relative url() in a style file becomes an absolute path in its folder, while a resource
    // path starting with ":/" stays as written, quotes included.
    const QString sheet = manager.styleSheetOf("Pictures");
    EXPECT_TRUE(sheet.contains(QDir(dir.path()).absoluteFilePath("img/tick.png")))
        << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("\":/styles/icons/check-000000.png\"")) << sheet.toStdString();
}

TEST_F(SkinManagerTest, PickingAStyleWhileOffSwitchesOnAndLeavesTheCheckBoxAlone) {
    const QString alpha = writeStyle("Alpha");
    QWidget page;
    auto* styling = new QCheckBox("Стилизовать", &page);
    // The check box drives the manager only one way, so the manager never sets the box.
    QObject::connect(styling, &QCheckBox::toggled, &manager, &SkinManager::setActive);
    auto* selector = new TsSkinSelector(&page);
    selector->setSkinManager(&manager);
    styling->setChecked(true);
    styling->setChecked(false);
    ASSERT_FALSE(manager.Active());
    // While styling is off the selector shows no current entry.
    EXPECT_EQ(selector->currentIndex(), -1);
    EXPECT_TRUE(selector->currentText().isEmpty());

    // The popup sets the index and reports the pick, as a click does.
    const int row = selector->findText("Alpha");
    // setCurrentIndex does not emit activated, so the test emits it the way the popup does after
    // setting the index.
    selector->setCurrentIndex(row);
    emit selector->activated(row);

    // Picking a style switches the manager on and applies it, while the box stays unchecked.
    EXPECT_TRUE(manager.Active());
    EXPECT_EQ(manager.SkinName(), "Alpha");
    EXPECT_EQ(qApp->styleSheet(), alpha);
    EXPECT_FALSE(styling->isChecked());
    EXPECT_EQ(selector->currentText(), "Alpha");
}

TEST_F(SkinManagerTest, StandardThemeIsDisabledWhileOffAndSwitchesOff) {
    writeStyle("Alpha");
    TsSkinSelector selector;
    selector.setSkinManager(&manager);
    // While styling is on, the "Standard theme" entry is enabled and the built-in look is the
    // current one.
    EXPECT_TRUE(itemEnabled(selector, 0));
    EXPECT_EQ(selector.currentText(), kInternal);

    // Picking "Standard theme" switches off but keeps the built-in look as the chosen name.
    selector.setCurrentIndex(0);
    emit selector.activated(0);
    EXPECT_FALSE(manager.Active());
    EXPECT_EQ(manager.SkinName(), kInternal);
    EXPECT_FALSE(itemEnabled(selector, 0));
    EXPECT_EQ(selector.currentIndex(), -1);

    // The keyboard steps over the disabled entry to the first style.
    QTest::keyClick(&selector, Qt::Key_Down);
    EXPECT_TRUE(manager.Active());
    EXPECT_EQ(manager.SkinName(), "Alpha");
    EXPECT_TRUE(itemEnabled(selector, 0));
}

TEST_F(SkinManagerTest, SelectorFollowsChangesMadeOnTheManager) {
    writeStyle("Alpha");
    TsSkinSelector selector;
    selector.setSkinManager(&manager);
    manager.setSkinName("Alpha");
    EXPECT_EQ(selector.currentText(), "Alpha");
    manager.setActive(false);
    EXPECT_EQ(selector.currentIndex(), -1);

    // A file added after the list was read shows when the list drops down,
    // and when the manager is switched to it.
    writeStyle("Added later");
    // Dropping the list down reads the folder again, so the file written after the list was filled
    // appears.
    selector.showPopup();
    EXPECT_GE(selector.findText("Added later"), 0);
    selector.hidePopup();
    writeStyle("Added last");
    // Choosing a name while off and then switching on makes the selector show it, although it was
    // not in the list before.
    manager.setSkinName("Added last");
    manager.setActive(true);
    EXPECT_EQ(selector.currentText(), "Added last");
}

TEST_F(SkinManagerTest, ProviderAddsTheTitleWhileStyled) {
    TsSkinProvider provider;
    EXPECT_EQ(provider.objectName(), "sSkinProvider1");
    EXPECT_EQ(provider.title("Бримсота v.1.5"), "Бримсота v.1.5"); // no manager yet

    provider.setSkinManager(&manager);
    QSignalSpy changed(&provider, &TsSkinProvider::titleChanged);
    // While styled, the title gets the added text after a space.
    EXPECT_EQ(provider.title("Бримсота v.1.5"),
              "Бримсота v.1.5 - расчёт технических потерь в сетях 0,4 кВ");

    writeStyle("Alpha");
    manager.setSkinName("Alpha");
    // Changing the style while on leaves the title alone; only switching on or off and a new
    // AddedTitle signal a change.
    EXPECT_EQ(changed.count(), 0);
    manager.setActive(false);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(provider.title("Бримсота v.1.5"), "Бримсота v.1.5");

    manager.setActive(true);
    provider.setProperty("AddedTitle", "- calculation of technical losses");
    // The three signals are switching off, switching on and setting AddedTitle.
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(provider.title("Brimsota v.1.5"), "Brimsota v.1.5 - calculation of technical losses");
}

namespace {

// The list lives at file scope because a Qt message handler is a plain function with no context to
// carry.
QStringList parseWarnings;

void collectWarnings(QtMsgType, const QMessageLogContext&, const QString& message) {
    parseWarnings << message;
}

} // namespace

// Every shipped style and the internal one parse, and every picture they
// name is compiled in.
TEST(ShippedStyles, ParseAndNameOnlyExistingPictures) {
    // The shipped styles are looked for in a Styles folder one level above the test executable's
    // folder.
    const QDir shipped(QCoreApplication::applicationDirPath() + "/../Styles");
    const QStringList files = shipped.entryList({"*.qss"}, QDir::Files);
    ASSERT_FALSE(files.isEmpty()) << shipped.absolutePath().toStdString();

    SkinManager manager;
    manager.setSkinDirectory(shipped.absolutePath());
    // A shown window holding many kinds of widgets makes each sheet's rules apply to real widgets
    // when it is painted.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* tabs = new QTabWidget;
    tabs->addTab(new QLabel("page"), "Интерфейс");
    layout->addWidget(tabs);
    auto* box = new QGroupBox("Язык");
    auto* inner = new QVBoxLayout(box);
    for (QWidget* w : std::initializer_list<QWidget*>{
             new QLineEdit("1"), new QComboBox, new QSpinBox, new QRadioButton("r"),
             new QCheckBox("c"), new QPushButton("p"), new QToolButton, new QPlainTextEdit,
             new QTextBrowser, new QScrollBar})
        inner->addWidget(w);
    layout->addWidget(box);
    window.show();

    // The capture takes what is inside url() without the quotes: url("img/a.png") gives img/a.png.
    static const QRegularExpression url(R"re(url\(\s*"?([^)"]+)"?\s*\))re");
    for (const QString& name : manager.skinNames()) {
        SCOPED_TRACE(name.toStdString());
        parseWarnings.clear();
        // The handler is installed only while the style is applied and painted, because Qt reports
        // a sheet it cannot parse as a warning starting "Could not parse".
        const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
        manager.setSkinName(name);
        window.grab();
        qInstallMessageHandler(previous);
        EXPECT_EQ(manager.appliedSkinName(), name);
        EXPECT_TRUE(parseWarnings.filter("Could not parse").isEmpty())
            << parseWarnings.join('\n').toStdString();

        // The paths come from styleSheetOf, where relative ones are already absolute, and
        // QFile::exists also finds ":/" resources.
        auto it = url.globalMatch(manager.styleSheetOf(name));
        while (it.hasNext()) {
            const QString picture = it.next().captured(1);
            EXPECT_TRUE(QFile::exists(picture)) << picture.toStdString();
        }
    }
}
