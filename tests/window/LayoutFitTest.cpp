// The window under the fonts a desktop may give in place of the form's own:
// other families, larger sizes, both languages. On every page each text shows
// whole, each block holds its title and contents, and no control covers its
// neighbour. ctest runs these cases once more at a device pixel ratio of 2.

#include "WindowTestFixture.h"
#include "ui/BuiltInStyle.h"
#include "ui/Unit1.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

enum class Language { Russian, English };

struct Desktop {
    const char* family;
    double scale; // of the form's 8 points, as a desktop's larger font setting gives
    Language language;
    bool styled = true; // the internal style, or the platform's plain look
};

void PrintTo(const Desktop& d, std::ostream* os) {
    *os << d.family << " at " << d.scale * 100 << "%, "
        << (d.language == Language::English ? "English" : "Russian")
        << (d.styled ? "" : ", plain look");
}

std::string Name(const QWidget* w) {
    return w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName().toStdString();
}

std::string Size(const QSize& s) {
    return std::to_string(s.width()) + "x" + std::to_string(s.height());
}

// Puts the desktop's family and size in place of every font of the window,
// as a font substitution and a larger font setting would.
void UseDesktopFont(QWidget* form, const QString& family, double scale) {
    std::vector<std::pair<QWidget*, QFont>> fonts{{form, form->font()}};
    for (QWidget* w : form->findChildren<QWidget*>())
        fonts.emplace_back(w, w->font());
    for (auto& [widget, font] : fonts) {
        font.setFamilies({family});
        font.setPointSizeF(font.pointSizeF() * scale);
        widget->setFont(font);
    }
}

// Controls draw their own inner parts (the edit of a field, the view of a
// text area); those are the controls' business, not the layout's.
bool IsInnerPart(const QWidget* w, const QWidget* page) {
    for (const QWidget* p = w->parentWidget(); p && p != page; p = p->parentWidget())
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p) ||
            qobject_cast<const QAbstractScrollArea*>(p))
            return true;
    return false;
}

void CheckLabel(const QLabel* label, std::vector<std::string>& faults) {
    if (label->text().isEmpty())
        return;
    const int m = label->margin();
    const QRect room = label->contentsRect().adjusted(m, m, -m, -m);
    const QFontMetrics fm = label->fontMetrics();
    QSize need = fm.size(0, label->text());
    if (label->wordWrap())
        need = fm.boundingRect(QRect(0, 0, room.width(), 100000),
                               Qt::TextWordWrap | Qt::AlignTop |
                                   int(label->alignment() & Qt::AlignHorizontal_Mask),
                               label->text())
                   .size();
    if (need.width() > room.width() || need.height() > room.height())
        faults.push_back(Name(label) + ": text needs " + Size(need) + ", has " + Size(room.size()));
}

void CheckButton(const QAbstractButton* button, std::vector<std::string>& faults) {
    if (button->text().isEmpty())
        return;
    const QSize need = button->sizeHint();
    if (need.width() > button->width() || need.height() > button->height())
        faults.push_back(Name(button) + ": needs " + Size(need) + ", has " + Size(button->size()));
}

void CheckGroupBox(const QGroupBox* box, std::vector<std::string>& faults) {
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect title =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    if (!box->rect().contains(title) ||
        title.width() < box->fontMetrics().horizontalAdvance(box->title()))
        faults.push_back(Name(box) + ": title " + Size(title.size()) + " at x " +
                         std::to_string(title.x()) + " does not fit " + Size(box->size()));
    for (const QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && child->geometry().intersects(title))
            faults.push_back(Name(child) + " covers the title of " + Name(box));
}

// The value a field shows, within the room its edit gives text.
void CheckFieldText(const QAbstractSpinBox* field, std::vector<std::string>& faults) {
    const QLineEdit* edit = field->findChild<QLineEdit*>();
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame() ? 1 : 0;
    const QRect room = edit->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                           .marginsRemoved(edit->textMargins())
                           .adjusted(2, 0, -2, 0); // the edit's own margin beside the text
    const int need = edit->fontMetrics().horizontalAdvance(edit->text());
    if (need > room.width())
        faults.push_back(Name(field) + ": \"" + edit->text().toStdString() + "\" needs " +
                         std::to_string(need) + " px, has " + std::to_string(room.width()));
}

// A drop-down list that is not a material box shows its choice whole.
void CheckChoiceText(const QComboBox* box, std::vector<std::string>& faults) {
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.currentText = box->currentText();
    const QRect room = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                    QStyle::SC_ComboBoxEditField, box);
    const int need = box->fontMetrics().horizontalAdvance(box->currentText());
    if (need > room.width())
        faults.push_back(Name(box) + ": \"" + box->currentText().toStdString() + "\" needs " +
                         std::to_string(need) + " px, has " + std::to_string(room.width()));
}

// Everything a user sees on the page that is cut, covered or out of place.
std::vector<std::string> PageFaults(QWidget* page) {
    std::vector<std::string> faults;
    std::vector<QWidget*> shown;
    for (QWidget* w : page->findChildren<QWidget*>())
        if (w->isVisible() && !IsInnerPart(w, page))
            shown.push_back(w);

    for (QWidget* w : shown) {
        if (!w->parentWidget()->rect().contains(w->geometry()))
            faults.push_back(Name(w) + " at " + std::to_string(w->x()) + "," +
                             std::to_string(w->y()) + " " + Size(w->size()) + " sticks out of " +
                             Name(w->parentWidget()) + " " + Size(w->parentWidget()->size()));
        for (QWidget* other : shown)
            if (other != w && other->parentWidget() == w->parentWidget() && w < other &&
                w->geometry().intersects(other->geometry()))
                faults.push_back(Name(w) + " overlaps " + Name(other));

        if (auto* label = qobject_cast<QLabel*>(w))
            CheckLabel(label, faults);
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            CheckButton(button, faults);
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            CheckGroupBox(box, faults);
        else if (auto* field = qobject_cast<QAbstractSpinBox*>(w))
            CheckFieldText(field, faults);
        else if (auto* combo = qobject_cast<QComboBox*>(w); combo && !combo->isEditable())
            CheckChoiceText(combo, faults);
    }
    return faults;
}

std::vector<std::string> TabFaults(const QTabBar* bar) {
    std::vector<std::string> faults;
    for (int i = 0; i < bar->count(); ++i) {
        const QRect tab = bar->tabRect(i);
        const int need = bar->fontMetrics().horizontalAdvance(bar->tabText(i));
        if (!bar->rect().contains(tab) || tab.width() < need)
            faults.push_back("tab " + bar->tabText(i).toStdString() + " " + Size(tab.size()) +
                             " at x " + std::to_string(tab.x()) + " in a bar of " +
                             Size(bar->size()));
    }
    return faults;
}

class LayoutFitTest : public ::testing::TestWithParam<Desktop> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        previousDir_ = QDir::currentPath();
        QDir::setCurrent(dir_.path());
        ASSERT_NO_FATAL_FAILURE(CopyLanguageFiles(dir_.path()));
        const bool english = GetParam().language == Language::English;
        QFile settings(dir_.filePath(QStringLiteral("бримсота.ini")));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write(english ? "[APP]\nLocale=1033\n" : "[APP]\nLocale=1049\n");
        settings.write(GetParam().styled ? "Stylization=1\n" : "Stylization=0\n");
        settings.close();

        form_ = std::make_unique<TForm1>(dir_.path());
        const QString family = QString::fromLatin1(GetParam().family);
        UseDesktopFont(form_.get(), family, GetParam().scale);
        ASSERT_EQ(QFontInfo(form_->font()).family(), family) << "the font is not installed";
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
        ASSERT_EQ(form_->findChild<QLabel*>("sLabel42")->text(),
                  english ? "Resistivity at 20°C:" : "Удельное сопротивление при 20°C:");
        ASSERT_EQ(qobject_cast<BuiltInStyle*>(QApplication::style()) != nullptr, GetParam().styled);
        // ctest runs the cases again with a scale factor in the environment.
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
            ASSERT_EQ(form_->devicePixelRatioF(),
                      qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
        }
    }
    void TearDown() override {
        if (form_)
            form_->close();
        form_.reset();
        LeaveNoLanguageBehind(dir_);
        QDir::setCurrent(previousDir_);
    }

    QTemporaryDir dir_;
    QString previousDir_;
    std::unique_ptr<TForm1> form_;
};

// Visits every page as a user would and reports what is cut or covered.
void ExpectEveryPageFits(QTabWidget* pages) {
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        QCoreApplication::processEvents();
        SCOPED_TRACE(Name(pages->widget(i)));
        for (const std::string& fault : PageFaults(pages->widget(i)))
            ADD_FAILURE() << fault;
    }
    for (const std::string& fault : TabFaults(pages->tabBar()))
        ADD_FAILURE() << fault;
}

TEST_P(LayoutFitTest, EveryPageShowsItsTextsWholeAndNothingOverlaps) {
    auto* pages = form_->findChild<QTabWidget*>("sPageControl1");
    form_->findChild<QToolButton*>("sSpeedButton1")->click(); // the trace takes its room too
    const QSize shown = form_->size();
    ExpectEveryPageFits(pages);
    // Grown to what the texts need, never below the design size, and before
    // it appeared: no page makes it grow in sight.
    EXPECT_GE(form_->width(), 834);
    EXPECT_GE(form_->height(), 562);
    EXPECT_EQ(Size(form_->size()), Size(shown));

    if (!GetParam().styled) {
        // Styling switched on while the program runs fits the window anew. A
        // change of look brings back the form's fonts; the desktop's stay.
        pages->setCurrentIndex(3);
        form_->findChild<QCheckBox*>("sCheckBox1")->click();
        ASSERT_NE(qobject_cast<BuiltInStyle*>(QApplication::style()), nullptr);
        UseDesktopFont(form_.get(), QString::fromLatin1(GetParam().family), GetParam().scale);
        SCOPED_TRACE("styled while running");
        ExpectEveryPageFits(pages);
    }
}

std::vector<Desktop> Desktops() {
    std::vector<Desktop> all;
    for (const char* family : {"DejaVu Sans", "Liberation Sans", "Noto Sans"})
        for (Language language : {Language::Russian, Language::English}) {
            for (double scale : {1.0, 1.25, 1.5})
                all.push_back({family, scale, language});
            // The plain look places group box titles its own way.
            all.push_back({family, 1.5, language, false});
        }
    return all;
}

std::string CaseName(const ::testing::TestParamInfo<Desktop>& info) {
    std::string name = info.param.family;
    std::erase(name, ' ');
    return name + "_" + std::to_string(int(info.param.scale * 100)) +
           (info.param.language == Language::English ? "_en" : "_ru") +
           (info.param.styled ? "" : "_plain");
}

INSTANTIATE_TEST_SUITE_P(Desktops, LayoutFitTest, ::testing::ValuesIn(Desktops()), CaseName);

} // namespace
