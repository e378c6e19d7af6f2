/*
 * Tests the Localizer singleton against a small window whose texts start out in Russian, and the
 * helpers that choose and locate language files. Each test writes .lng files into a temporary
 * directory through Write, loads them with Localizer::Instance().LoadLanguage, and compares the
 * window's texts or res::Get resource strings with expected values. The singleton outlives each
 * test, so SetUp and TearDown both load a header-only language with automatic translation on.
 * ApplyLanguageTest also points the current directory at a temporary working directory and
 * restores it afterwards.
 */
#include "language/Localizer.h"
#include "language/ApplyLanguage.h"
#include "language/LanguageFile.h"
#include "resources/ResourceStrings.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <random>

// Readable failure messages; internal, so no other suite's printer clashes.
static void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

// A window shaped like the program's: a caption property of its own, the
// control kinds the language files name, and a non-widget child.
class SampleWindow : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ windowTitle WRITE setWindowTitle)

public:
    // The object name defaults to Form1, the section name kEnglish uses, so only windows with that
    // name are reached by it; the Russian texts set here are what builtIn records.
    explicit SampleWindow(const QString& name = QStringLiteral("Form1")) {
        setObjectName(name);
        setWindowTitle(QStringLiteral("Бримсота v.1.5"));
        auto* layout = new QVBoxLayout(this);
        label = add<QLabel>(layout, "sLabel1");
        label->setText(QStringLiteral("Длина линии:"));
        group = add<QGroupBox>(layout, "sGroupBox1");
        group->setTitle(QStringLiteral("1. Сопротивление провода"));
        combo = add<QComboBox>(layout, "sComboBox3");
        // The combo is editable so a typed value that matches no item can be checked to survive
        // translation of the list.
        combo->setEditable(true);
        combo->addItems({QStringLiteral("Алюминий чистый (0,0262)"),
                         QStringLiteral("Алюминий, провод (0,0287)")});
        // Entry 1 is current so the tests can check that the shown text follows the translation of
        // that entry.
        combo->setCurrentIndex(1);
        combo->setToolTip(QStringLiteral("Удельное сопротивление"));
        tabs = add<QTabWidget>(layout, "sPageControl1");
        // Both pages get the same tab text, so distinct results after loading prove each page is
        // translated by its own name.
        for (const char* page : {"sTabSheet1", "sTabSheet3"}) {
            auto* w = new QWidget;
            w->setObjectName(page);
            tabs->addTab(w, QStringLiteral("Расчёт"));
        }
        // A plain QObject carrying a dynamic property checks that non-widget children and dynamic
        // properties are reached too.
        skin = new QObject(this);
        skin->setObjectName(QStringLiteral("sSkinProvider1"));
        skin->setProperty("AddedTitle", QStringLiteral("- расчёт потерь"));
    }

    // Every text a language file can reach, for comparing whole interfaces.
    QStringList Texts() const {
        // Order matters: builtIn[1] is the label text and builtIn[2] the group title, as the
        // damaged-file test reads them.
        QStringList texts{windowTitle(),        label->text(),
                          group->title(),       combo->toolTip(),
                          combo->currentText(), skin->property("AddedTitle").toString()};
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
        return texts;
    }

    QLabel* label;
    QGroupBox* group;
    QComboBox* combo;
    QTabWidget* tabs;
    QObject* skin;

private:
    // The widget is created without a parent; addWidget on a layout installed on this window
    // reparents it, so the window owns and deletes it.
    template <class T> T* add(QVBoxLayout* layout, const char* name) {
        auto* w = new T;
        w->setObjectName(name);
        layout->addWidget(w);
        return w;
    }
};

const QString kEnglish = QString::fromUtf8(lang::kLanguageFileHeader) + QStringLiteral(R"(
[Language]
Name=English
[Form1]
Form1.Caption=Brimsota v.1.5
sLabel1.text=Line length:
sGroupBox1.title=1. Wire resistance
sComboBox3.toolTip=Resistivity<br>\r\n<i>typed by hand</i>
sComboBox3.items[0]=Aluminium, pure (0,0262)
sComboBox3.items[1]=Aluminium, wire (0,0287)
sTabSheet1.tabText=Trunk line
sTabSheet3.tabText=Branches
sSkinProvider1.AddedTitle=- losses in 0.4 kV networks
[ResourceStrings]
TraceBegin=CALCULATION START
)");

class LocalizerTest : public ::testing::Test {
protected:
    // The language is reset before the window is built, so builtIn records the texts as no
    // language file has touched them.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        Reset();
        window = std::make_unique<SampleWindow>();
        builtIn = window->Texts();
    }
    // The window is destroyed before the reset so the reset has no window of this test left to
    // translate.
    void TearDown() override {
        window.reset();
        Reset();
    }

    // An empty language: built-in resource strings, nothing to translate.
    void Reset() {
        // A test may switch automatic translation off; it is turned back on for the next test.
        Localizer::Instance().SetAutoTranslate(true);
        Localizer::Instance().LoadLanguage(
            Write("empty", QByteArray(lang::kLanguageFileHeader.data())));
    }

    // Writes name.lng and returns its base name.
    QString Write(const QString& name, const QByteArray& bytes) {
        // The returned path has no extension, and that base is what LoadLanguage is given.
        const QString base = dir.filePath(name);
        QFile file(base + QStringLiteral(".lng"));
        // EXPECT rather than ASSERT, because gtest's fatal assertions need a void function.
        // Truncate makes a shorter rewrite of the same name, as in the damaged-file loop, leave no
        // stale tail.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return base;
    }
    // Encodes as UTF-8; the QByteArray overload stays available for writing invalid bytes.
    QString Write(const QString& name, const QString& text) { return Write(name, text.toUtf8()); }

    QTemporaryDir dir;
    std::unique_ptr<SampleWindow> window;
    // Texts taken right after construction, before any language file is applied, used as the
    // reference interface.
    QStringList builtIn;
};

TEST_F(LocalizerTest, LoadingTranslatesEveryNamedPropertyAndTheResourceStrings) {
    Localizer::Instance().LoadLanguage(Write("en", kEnglish));
    EXPECT_EQ(window->windowTitle(), "Brimsota v.1.5");
    EXPECT_EQ(window->label->text(), "Line length:");
    EXPECT_EQ(window->group->title(), "1. Wire resistance");
    EXPECT_EQ(window->combo->toolTip(), "Resistivity<br>\r\n<i>typed by hand</i>");
    EXPECT_EQ(window->combo->itemText(0), "Aluminium, pure (0,0262)");
    // The field showed entry 1 and follows it.
    EXPECT_EQ(window->combo->currentText(), "Aluminium, wire (0,0287)");
    EXPECT_EQ(window->tabs->tabText(0), "Trunk line");
    EXPECT_EQ(window->tabs->tabText(1), "Branches");
    EXPECT_EQ(window->skin->property("AddedTitle").toString(), "- losses in 0.4 kV networks");
    EXPECT_EQ(res::Get(res::Str::TraceBegin), "CALCULATION START");
}

// The second file names only TraceEnd, so TraceBegin falls back to the Russian entry of res::Table
// instead of keeping the English text.
TEST_F(LocalizerTest, AnotherLanguageReplacesTheResourceStringsItLacks) {
    Localizer::Instance().LoadLanguage(Write("en", kEnglish));
    Localizer::Instance().LoadLanguage(
        Write("partial", QString::fromUtf8(lang::kLanguageFileHeader) +
                             QStringLiteral("\n[ResourceStrings]\nTraceEnd=END\n")));
    EXPECT_EQ(res::Get(res::Str::TraceBegin), res::Table()[int(res::Str::TraceBegin)].russian);
    EXPECT_EQ(res::Get(res::Str::TraceEnd), "END");
    // The screen keeps what the file does not name.
    EXPECT_EQ(window->label->text(), "Line length:");
}

// Three loads that must be rejected: a name with no file, a file lacking the header, and a
// directory. The English resource strings remain, so a rejected load keeps the previous language
// rather than resetting it.
TEST_F(LocalizerTest, MissingOrForeignFileChangesNothing) {
    Localizer::Instance().LoadLanguage(Write("en", kEnglish));
    const QStringList english = window->Texts();
    Localizer::Instance().LoadLanguage(dir.filePath("no such language"));
    Localizer::Instance().LoadLanguage(
        Write("foreign", QStringLiteral("[Form1]\nsLabel1.text=x\n")));
    Localizer::Instance().LoadLanguage(dir.path()); // a directory, not a file
    EXPECT_EQ(window->Texts(), english);
    EXPECT_EQ(res::Get(res::Str::TraceBegin), "CALCULATION START");
}

TEST_F(LocalizerTest, LoadingTwiceGivesTheSameInterface) {
    const QString en = Write("en", kEnglish);
    Localizer::Instance().LoadLanguage(en);
    const QStringList once = window->Texts();
    int edits = 0;
    // Connected only after the first load, so it counts changes made by reloading the same file.
    QObject::connect(window->combo, &QComboBox::currentTextChanged, [&] { ++edits; });
    Localizer::Instance().LoadLanguage(en);
    EXPECT_EQ(window->Texts(), once);
    EXPECT_EQ(edits, 0);
}

TEST_F(LocalizerTest, DamagedFilesApplyWhatTheyCan) {
    const QByteArray header = QByteArray(lang::kLanguageFileHeader.data()) + "\n[Form1]\n";
    const QByteArray good = "sLabel1.text=Line length:\n";
    // A fixed seed keeps the noise, and so every failure, reproducible.
    std::mt19937 random(11);
    QByteArray noise;
    for (int i = 0; i < 4000; ++i)
        noise += char(random() % 256);

    // After the good label line, each case holds something that must not be applied: truncated
    // UTF-8, unknown names, a bad escape, an item index past the list, or properties outside
    // translatable text.
    const QByteArray cases[] = {
        noise,                                              // not a language file at all
        header + good + noise,                              // a good line, then garbage
        header + good + "sGroupBox1.title=1. \xD0\xA1\xD0", // cut inside a letter
        header + good + "sNoSuchLabel.text=x\nNoWindow.text=y\n",
        header + good + "sGroupBox1.title=bad \\q escape\n",
        header + good + "sComboBox3.items[5]=past the list\nsComboBox3.count=7\n",
        header + good +
            "sComboBox3.maxVisibleItems=3\nsLabel1.noSuchProperty=x\n"
            "sGroupBox1.objectName=renamed\n",
    };
    for (const QByteArray& bytes : cases) {
        // A fresh window per case, so an earlier case's result cannot hide a later one's.
        window = std::make_unique<SampleWindow>();
        Localizer::Instance().LoadLanguage(Write("damaged", bytes));
        // Only the first case, pure noise, lacks the header; there even the good line is absent,
        // so the label keeps builtIn[1].
        const bool recognised = bytes.startsWith(header);
        EXPECT_EQ(window->label->text(), recognised ? "Line length:" : builtIn[1])
            << bytes.left(80).toStdString();
        EXPECT_EQ(window->group->title(), builtIn[2]);
        EXPECT_EQ(window->combo->count(), 2);
        // 10 is the QComboBox default, so maxVisibleItems=3 was not applied.
        EXPECT_EQ(window->combo->maxVisibleItems(), 10);
        // The unknown property must not be created as a dynamic property on the label.
        EXPECT_FALSE(window->label->property("noSuchProperty").isValid());
        EXPECT_EQ(window->group->objectName(), "sGroupBox1");
    }
}

TEST_F(LocalizerTest, TypedMaterialSurvivesTheTranslationOfTheList) {
    // 0,03 matches no item, so it exists only as the editable field's text.
    window->combo->setEditText(QStringLiteral("0,03"));
    int edits = 0;
    QObject::connect(window->combo, &QComboBox::editTextChanged, [&] { ++edits; });
    Localizer::Instance().LoadLanguage(Write("en", kEnglish));
    EXPECT_EQ(window->combo->currentText(), "0,03");
    EXPECT_EQ(window->combo->itemText(1), "Aluminium, wire (0,0287)");
    // No editTextChanged at all: translating the items must leave the typed text untouched
    // throughout, not only in the end.
    EXPECT_EQ(edits, 0);
}

TEST_F(LocalizerTest, WithAutomaticTranslationOffOnlyTheResourceStringsChange) {
    Localizer& localizer = Localizer::Instance();
    // With translation off, loading still replaces the resource strings but leaves every window as
    // built.
    localizer.SetAutoTranslate(false);
    localizer.LoadLanguage(Write("en", kEnglish));
    EXPECT_EQ(window->Texts(), builtIn);
    EXPECT_EQ(res::Get(res::Str::TraceBegin), "CALCULATION START");

    SampleWindow later;
    // Also a no-op while translation is off, so the label keeps its built-in text.
    localizer.TranslateNewWindow(&later);
    EXPECT_EQ(later.label->text(), builtIn[1]);

    // The loaded language stays current for windows created once it is on.
    localizer.SetAutoTranslate(true);
    // Once translation is back on, the language loaded earlier is applied to the new window, while
    // the existing window stays built-in: switching on does not retranslate windows already shown.
    localizer.TranslateNewWindow(&later);
    EXPECT_EQ(later.label->text(), "Line length:");
    EXPECT_EQ(window->Texts(), builtIn);
}

TEST_F(LocalizerTest, OnlyWindowsOfTheSectionsNameAreTranslated) {
    // Created before the load, yet named Form2, so neither the load nor the explicit call below
    // reaches it through the [Form1] section.
    SampleWindow other(QStringLiteral("Form2"));
    Localizer::Instance().LoadLanguage(Write("en", kEnglish));
    EXPECT_EQ(other.Texts(), builtIn);
    Localizer::Instance().TranslateNewWindow(&other);
    EXPECT_EQ(other.Texts(), builtIn);
}

// ru_MD and ru_UA give English while uk_UA gives Russian, so the choice depends on the whole
// locale, not on its language part alone.
TEST(AutomaticLanguage, RussianOnlyForTheThreeWholeLocales) {
    const struct {
        const char* locale;
        InterfaceLanguage expected;
    } cases[] = {
        {"ru_RU", InterfaceLanguage::Russian}, {"uk_UA", InterfaceLanguage::Russian},
        {"be_BY", InterfaceLanguage::Russian}, {"de_DE", InterfaceLanguage::English},
        {"ru_MD", InterfaceLanguage::English}, {"ru_UA", InterfaceLanguage::English},
        {"en_US", InterfaceLanguage::English},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AutomaticLanguage(QLocale(QString::fromLatin1(c.locale))), c.expected)
            << c.locale;
}

class ApplyLanguageTest : public LocalizerTest {
protected:
    void SetUp() override {
        LocalizerTest::SetUp();
        // Saved before the change so TearDown can restore it ahead of the base fixture's teardown.
        previousDir = QDir::currentPath();
        ASSERT_TRUE(work.isValid() && besideExe.isValid());
        // ApplyLanguage is checked against files found in the current directory, which is work
        // from here on.
        QDir::setCurrent(work.path());
    }
    void TearDown() override {
        QDir::setCurrent(previousDir);
        LocalizerTest::TearDown();
    }
    // A fatal ASSERT inside this void helper returns only from Put; the caller continues.
    static void Put(const QTemporaryDir& in, const QString& name, const QString& text) {
        QFile file(QDir(in.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }

    QString previousDir;
    QTemporaryDir work;
    QTemporaryDir besideExe;
};

TEST_F(ApplyLanguageTest, FindsTheFileInTheWorkingDirectoryFirstThenBesideTheExecutable) {
    const QString name = LanguageFileName(InterfaceLanguage::English);
    EXPECT_EQ(name, QStringLiteral("Бримсота.en.lng"));
    EXPECT_EQ(LanguageFileName(InterfaceLanguage::Russian), QStringLiteral("Бримсота.ru.lng"));

    // With the file in neither directory the result is an empty string.
    EXPECT_TRUE(FindLanguageFile(name, {work.path(), besideExe.path()}).isEmpty());
    Put(besideExe, name, kEnglish);
    EXPECT_EQ(FindLanguageFile(name, {work.path(), besideExe.path()}),
              QDir(besideExe.path()).filePath(name));
    // Once both directories hold the file, the working directory wins.
    Put(work, name, kEnglish);
    EXPECT_EQ(FindLanguageFile(name, {work.path(), besideExe.path()}),
              QDir(work.path()).filePath(name));
}

TEST_F(ApplyLanguageTest, PresentFileIsLoadedAndMissingOneSwitchesTranslationOff) {
    Put(work, LanguageFileName(InterfaceLanguage::English), kEnglish);
    // Switched off first, so the check after ApplyLanguage shows that finding the file turns
    // translation back on.
    Localizer::Instance().SetAutoTranslate(false);
    ApplyLanguage(LanguageChoice::English);
    EXPECT_TRUE(Localizer::Instance().AutoTranslate());
    const QStringList english = window->Texts();
    EXPECT_EQ(window->label->text(), "Line length:");

    // No Russian file anywhere: the English texts stay until the next start.
    ApplyLanguage(LanguageChoice::Russian);
    // The Russian file is absent from both places, so translation is switched off while the
    // English texts and resource strings already applied remain.
    EXPECT_FALSE(Localizer::Instance().AutoTranslate());
    EXPECT_EQ(window->Texts(), english);
    EXPECT_EQ(res::Get(res::Str::TraceBegin), "CALCULATION START");
}

} // namespace

#include "LocalizerTest.moc"
