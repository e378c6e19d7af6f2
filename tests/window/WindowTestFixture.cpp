/*
 * Implements WindowTestFixture's helpers. It copies the source tree's language and style files
 * into the test's temporary application directory and saves and restores the decimal separator and
 * working directory. It drives controls found by object name through key and mouse events.
 * TearDown destroys the window first, then loads the empty language if languages were copied, then
 * moves the working directory back.
 */
#include "WindowTestFixture.h"

#include "language/LanguageFile.h"
#include "language/Localizer.h"
#include "ui/ProgramNumberFormat.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// A folder of the source tree; __FILE__ may be relative (ccache).
QString SourceDir(const char* folder) {
    // Folders are found from the parent of the language folder given at build time:
    // SourceDir("Styles") gives <language folder>/../Styles.
    return QDir(QString::fromUtf8(BRIMSOTA_LANG_DIR "/..")).filePath(QString::fromLatin1(folder));
}

void CopyFiles(const QString& from, const QString& pattern, const QString& into) {
    const QStringList files = QDir(from).entryList({pattern});
    // A pattern that matches no file fails at once, so a test never runs without the files it
    // relies on.
    ASSERT_FALSE(files.isEmpty()) << "no " << pattern.toStdString() << " in " << from.toStdString();
    // QFile::copy does not overwrite an existing file, so a name already present in the target
    // fails the copy.
    for (const QString& file : files)
        ASSERT_TRUE(QFile::copy(QDir(from).filePath(file), QDir(into).filePath(file)))
            << QDir(from).filePath(file).toStdString();
}

} // namespace

void CopyLanguageFiles(const QString& dir) {
    CopyFiles(SourceDir("lang"), QStringLiteral("*.lng"), dir);
}

void CopyStyles(const QString& dir) {
    ASSERT_TRUE(QDir(dir).mkdir(QStringLiteral("Styles")));
    CopyFiles(SourceDir("Styles"), QStringLiteral("*.qss"), dir + QStringLiteral("/Styles"));
}

void LeaveNoLanguageBehind(const QTemporaryDir& dir) {
    QFile empty(dir.filePath(QStringLiteral("empty.lng")));
    // If the empty file cannot be written, no language is loaded and only automatic translation is
    // switched off.
    if (empty.open(QIODevice::WriteOnly)) {
        empty.write(lang::kLanguageFileHeader.data());
        empty.close();
        // The language is loaded by the path without its .lng extension.
        Localizer::Instance().LoadLanguage(dir.filePath(QStringLiteral("empty")));
    }
    Localizer::Instance().SetAutoTranslate(false);
}

void WindowTestFixture::SetUp() {
    savedSeparator_ = ProgramNumberFormat().decimalSeparator;
    ProgramNumberFormat().decimalSeparator = ",";
    ASSERT_TRUE(dir_.isValid());
}

void WindowTestFixture::TearDown() {
    // The window goes before the language is reset and the working directory moves back.
    form_.reset();
    if (languages_)
        LeaveNoLanguageBehind(dir_);
    // previousDir_ stays empty unless WorkInAppDirectory ran.
    if (!previousDir_.isEmpty())
        QDir::setCurrent(previousDir_);
    ProgramNumberFormat().decimalSeparator = savedSeparator_;
}

void WindowTestFixture::Start() {
    form_.reset();
    form_ = std::make_unique<TForm1>(dir_.path());
    form_->show();
}

void WindowTestFixture::WriteSettings(const QByteArray& bytes) {
    // Writing replaces the whole settings file the window reads from its application directory.
    QFile file(dir_.filePath(QStringLiteral("бримсота.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void WindowTestFixture::WorkInAppDirectory() {
    previousDir_ = QDir::currentPath();
    QDir::setCurrent(dir_.path());
}

void WindowTestFixture::WorkInAppDirectoryWithLanguages() {
    WorkInAppDirectory();
    languages_ = true;
    // languages_ is already set, so TearDown still loads the empty language when this copy fails
    // and stops the helper.
    ASSERT_NO_FATAL_FAILURE(CopyLanguageFiles(dir_.path()));
    CopyStyles(dir_.path());
}

std::string WindowTestFixture::text(const char* label) {
    return get<QLabel>(label)->text().toStdString();
}

void WindowTestFixture::click(const char* button) {
    QTest::mouseClick(get<QPushButton>(button), Qt::LeftButton);
}

QWidget* WindowTestFixture::clear(const char* field) {
    QWidget* widget = get<QWidget>(field);
    // An editable combo box takes keys in its line edit, so that widget is cleared and returned.
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        widget = combo->lineEdit();
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_Backspace);
    return widget;
}

void WindowTestFixture::type(const char* field, const QString& keys) {
    QWidget* widget = clear(field);
    for (const QChar c : keys) {
        // Key_unknown with the character as the event's text lets any letter be typed, Cyrillic
        // included.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

void WindowTestFixture::choose(const char* combo, int index) {
    auto* box = get<QComboBox>(combo);
    box->setCurrentIndex(index);
    // setCurrentIndex alone does not emit activated, so both steps are done as the drop-down list
    // does them.
    emit box->activated(index);
}

void WindowTestFixture::showPage(QWidget* page) {
    get<QTabWidget>("sPageControl1")->setCurrentWidget(page);
}

void WindowTestFixture::showPage(const char* page) {
    showPage(get<QWidget>(page));
}
