#pragma once

// What most window tests share. WindowTestFixture gives a test an application
// directory of its own (dir_), the program's decimal separator set to "," and
// put back afterwards, a window started there (Start, form_), and helpers
// that find controls by object name and use them as a user would. A test may
// also make that directory the working one and copy in the language files
// and styles of the source tree; TearDown then leaves no language behind.

#include "ui/Unit1.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>

class QWidget;

// The language files of the source tree copied into `dir`.
void CopyLanguageFiles(const QString& dir);
// The styles of the source tree copied into `dir`/Styles.
void CopyStyles(const QString& dir);
// Loads an empty language written into `dir`, so that the next window starts
// untranslated, and switches automatic translation off.
void LeaveNoLanguageBehind(const QTemporaryDir& dir);

class WindowTestFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new window on the application directory in place of the one before.
    void Start();
    // The settings file of the application directory, written whole.
    void WriteSettings(const QByteArray& bytes);
    // The working directory becomes the application directory, where the
    // window looks for its language files, until TearDown.
    void WorkInAppDirectory();
    // Also copies in the language files and styles of the source tree.
    void WorkInAppDirectoryWithLanguages();

    template <class T> T* get(const char* name) {
        T* widget = form_->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    std::string text(const char* label);
    void click(const char* button);
    // Selects the field's text and deletes it by keys; the widget that takes
    // the keys (a combo box's line edit) comes back.
    QWidget* clear(const char* field);
    // Replaces the field's text key by key, as a user would; any letters.
    void type(const char* field, const QString& keys);
    // As the drop-down list reports a click on an entry.
    void choose(const char* combo, int index);
    void showPage(QWidget* page);
    void showPage(const char* page);

    QTemporaryDir dir_;
    std::unique_ptr<TForm1> form_;

private:
    std::string savedSeparator_;
    QString previousDir_;
    bool languages_ = false;
};
