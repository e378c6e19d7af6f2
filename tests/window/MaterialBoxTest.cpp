// The material boxes are narrower than their texts: they show the start of
// the text however it got there, and the cursor where the user types.

#include "WindowTestFixture.h"
#include "language/LanguageFile.h"
#include "language/Localizer.h"
#include "ui/Unit1.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class MaterialBoxTest : public WindowTestFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WindowTestFixture::SetUp());
        // The language buttons find their files in the working directory.
        WorkInAppDirectory();
        Write("Бримсота.en.lng", "[Form1]\nsComboBox3.items[2]=Aluminium, poor wire (0.0295)\n"
                                 "sComboBox1.items[2]=Aluminium, poor wire (0.0295)\n");
        Write("Бримсота.ru.lng", "[Form1]\nsComboBox3.items[2]=Алюминий, плохой провод (0,0295)\n"
                                 "sComboBox1.items[2]=Алюминий, плохой провод (0,0295)\n");
        Start();
        form_->findChild<QRadioButton*>("sRadioButton8")->setChecked(true);
    }
    void TearDown() override {
        if (form_)
            form_->findChild<QRadioButton*>("sRadioButton8")->setChecked(true);
        WindowTestFixture::TearDown();
    }
    void Write(const char* name, const QByteArray& body) {
        QFile file(dir_.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(lang::kLanguageFileHeader.data()) + "\n" + body);
    }
    QComboBox* Box(const char* name) { return form_->findChild<QComboBox*>(name); }
};

TEST_F(MaterialBoxTest, PickedOrTranslatedTextShowsFromItsStart) {
    const struct {
        const char* box;
        int page;
    } boxes[] = {{"sComboBox3", 0}, {"sComboBox1", 1}};
    for (const auto& [name, page] : boxes) {
        SCOPED_TRACE(name);
        QComboBox* box = Box(name);
        form_->findChild<QTabWidget*>("sPageControl1")->setCurrentIndex(page);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down); // picks the next entry, as the list does
        EXPECT_EQ(box->currentIndex(), 3);
        EXPECT_EQ(box->lineEdit()->cursorPosition(), 0);

        // Typing keeps the cursor after what was typed.
        QTest::keyClick(box->lineEdit(), Qt::Key_End);
        QTest::keyClicks(box->lineEdit(), " x");
        EXPECT_EQ(box->lineEdit()->cursorPosition(), box->currentText().size());

        box->setCurrentIndex(2);
        box->lineEdit()->setCursorPosition(5);
        form_->findChild<QRadioButton*>("sRadioButton9")->setChecked(true);
        EXPECT_EQ(box->currentText(), "Aluminium, poor wire (0.0295)");
        EXPECT_EQ(box->lineEdit()->cursorPosition(), 0);
        form_->findChild<QRadioButton*>("sRadioButton8")->setChecked(true);
    }
}

} // namespace
