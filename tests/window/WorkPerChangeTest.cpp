// What the window does at its start and at a keystroke, beyond what it
// shows: the language file applied once, every control in the window's font
// whatever the look the settings bring, a keystroke that leaves the layouts
// alone where its results keep their room and gives them room where they
// need it, wrapped labels that answer as QLabel does, the window icon.

#include "WindowTestFixture.h"
#include "language/Localizer.h"
#include "ui/ApplicationIcon.h"
#include "ui/Unit1.h"
#include "ui/WrappedLabel.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Counts the events of one type that reach one object.
class EventCounter : public QObject {
public:
    EventCounter(QObject* watched, QEvent::Type type) : watched_(watched), type_(type) {
        qApp->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (object == watched_ && event->type() == type_)
            ++count;
        return false;
    }

private:
    QObject* watched_;
    QEvent::Type type_;
};

class WorkPerChangeTest : public WindowTestFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WindowTestFixture::SetUp());
        WorkInAppDirectoryWithLanguages();
    }

    void Start(const QByteArray& settings) {
        ASSERT_NO_FATAL_FAILURE(WriteSettings(settings));
        form_ = std::make_unique<TForm1>(dir_.path());
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
        Settle();
    }
    // A layout that changes asks its parent's in an event of its own, so a
    // change settles over as many rounds of events as the window is deep.
    static void Settle() {
        for (int round = 0; round < 8; ++round)
            QCoreApplication::processEvents();
    }
    // Appends keys at the end of a field, as a user types them.
    void typeAtEnd(const char* field, const QString& keys) {
        QWidget* widget = get<QWidget>(field);
        QTest::keyClick(widget, Qt::Key_End);
        QTest::keyClicks(widget, keys);
        Settle();
    }
    // Types a digit over the last one of a field: the results change a
    // little and keep their widths.
    void retypeLastDigit(const char* field, char digit) {
        QWidget* widget = get<QWidget>(field);
        QTest::keyClick(widget, Qt::Key_End);
        QTest::keyClick(widget, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(widget, digit);
        Settle();
    }
};

TEST_F(WorkPerChangeTest, StartAppliesTheLanguageOfTheSettingsOnce) {
    Localizer::Instance().SetAutoTranslate(true);
    QFile file(dir_.filePath("бримсота.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[APP]\nLocale=1033\n");
    file.close();
    // Each load of a language tells every window once.
    int loads = 0;
    class Probe : public QObject {
    public:
        explicit Probe(int& loads) : loads_(loads) { qApp->installEventFilter(this); }

    protected:
        bool eventFilter(QObject* object, QEvent* event) override {
            if (event->type() == QEvent::LanguageChange && object->objectName() == "Form1")
                ++loads_;
            return false;
        }

    private:
        int& loads_;
    } probe(loads);
    form_ = std::make_unique<TForm1>(dir_.path());
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(get<QLabel>("sLabel42")->text(), "Resistivity at 20°C:");
}

TEST_F(WorkPerChangeTest, EveryControlKeepsTheWindowsFontUnderTheLookOfTheSettings) {
    const QByteArray looks[] = {"[APP]\nStylization=0\n", "[APP]\nSkinName=Тёмный\n",
                                "[APP]\nSkinName=Классический серый\n"};
    for (const QByteArray& look : looks) {
        SCOPED_TRACE(look.toStdString());
        Start(look);
        const QString family = form_->font().family();
        for (QWidget* w : form_->findChildren<QWidget*>()) {
            if (!w->isWindow()) {
                EXPECT_EQ(w->font().family(), family) << w->metaObject()->className() << " in "
                                                      << w->window()->objectName().toStdString();
            }
        }
        form_.reset();
    }
}

TEST_F(WorkPerChangeTest, KeystrokeWhoseResultsKeepTheirRoomLaysNothingOutAgain) {
    Start("[APP]\nLocale=1049\n");
    auto* losses = get<QLabel>("sLabel16");
    const QString before = losses->text();
    EventCounter windowLayouts(form_.get(), QEvent::LayoutRequest);
    EventCounter pageLayouts(get<QTabWidget>("sPageControl1"), QEvent::LayoutRequest);
    retypeLastDigit("sSpinEdit6", '1'); // the length: 340 m becomes 341 m
    EXPECT_NE(losses->text(), before);
    EXPECT_EQ(windowLayouts.count, 0);
    EXPECT_EQ(pageLayouts.count, 0);
}

TEST_F(WorkPerChangeTest, ResultThatOutgrowsItsRoomIsGivenIt) {
    Start("[APP]\nLocale=1049\n");
    // Huge numbers need more than the design width of their labels.
    typeAtEnd("sSpinEdit6", "0000000000");
    typeAtEnd("sSpinEdit3", "00000");
    for (const char* name : {"sLabel16", "sLabel7", "sLabel39", "sLabel11", "sLabel25"}) {
        auto* label = get<QLabel>(name);
        SCOPED_TRACE(name + (": " + label->text().toStdString()));
        EXPECT_GE(label->contentsRect().width(),
                  label->fontMetrics().horizontalAdvance(label->text()));
    }
    // Once they have it, another number of their widths leaves the layouts alone.
    EventCounter windowLayouts(form_.get(), QEvent::LayoutRequest);
    retypeLastDigit("sSpinEdit6", '1');
    EXPECT_EQ(windowLayouts.count, 0);
}

TEST_F(WorkPerChangeTest, WindowIconOffersEverySizeAndDecodesTheOneAskedFor) {
    const QIcon icon = ApplicationIcon();
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes().size(), 9);
    EXPECT_EQ(icon.actualSize(QSize(48, 48)), QSize(48, 48));
    const QImage drawn =
        icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage file = QImage(":/icons/app32.png").convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(drawn, file);
}

TEST(WrappedLabel, AnswersAsQLabelDoesAfterEveryChange) {
    WrappedLabel wrapped;
    QLabel plain;
    for (QLabel* label : {static_cast<QLabel*>(&wrapped), &plain}) {
        label->setWordWrap(true);
        label->setText("Неучтённое потребление (вероятные хищения): не менее 1643 кВт·ч (3,04 %).");
    }
    const auto same = [&] {
        for (int width : {40, 90, 150, 400, 90})
            EXPECT_EQ(wrapped.heightForWidth(width), plain.heightForWidth(width)) << width;
    };
    same();
    for (QLabel* label : {static_cast<QLabel*>(&wrapped), &plain})
        label->setText("Небаланс в пределах погрешности учёта: хищений по этим данным не видно.");
    same();
    QFont larger = plain.font();
    larger.setPointSize(larger.pointSize() * 2);
    for (QLabel* label : {static_cast<QLabel*>(&wrapped), &plain})
        label->setFont(larger);
    same();
    for (QLabel* label : {static_cast<QLabel*>(&wrapped), &plain})
        label->setContentsMargins(10, 0, 10, 0);
    same();
    for (QLabel* label : {static_cast<QLabel*>(&wrapped), &plain})
        label->setIndent(30);
    same();
}

} // namespace
