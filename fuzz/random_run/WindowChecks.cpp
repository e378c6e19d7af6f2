#include "WindowChecks.h"

#include "calc/NumberDisplay.h"
#include "language/WindowTexts.h"
#include "settings/IniFile.h"
#include "ui/ProgramNumberFormat.h"
#include "ui/SkinManager.h"
#include "ui/TsSpinEdit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include <cmath>

namespace {

// Choices that are not remembered between runs, by object name.
const QStringList kNotRemembered = {
    "sSpeedButton1", // the eye button: the trace starts hidden
};

std::string Std(const QString& s) {
    return s.toStdString();
}

bool InsideField(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    return parent && (qobject_cast<const QAbstractSpinBox*>(parent) ||
                      qobject_cast<const QComboBox*>(parent));
}

std::map<std::string, std::string> Texts(QWidget* window) {
    std::map<std::string, std::string> texts;
    for (QLabel* label : window->findChildren<QLabel*>())
        texts["label " + Std(label->objectName())] = Std(label->text());
    for (QPlainTextEdit* memo : window->findChildren<QPlainTextEdit*>())
        texts["text " + Std(memo->objectName())] = Std(memo->toPlainText());
    return texts;
}

// The text of a decimal field as the next start gives it back from the
// settings file, where the value is written in the general form.
std::string DecimalFromFile(TsDecimalSpinEdit* field) {
    const std::string written = calc::FormatGeneral(field->Value(), ProgramNumberFormat());
    double read = 0;
    if (!ini::ParseFloat(written, ProgramNumberFormat().decimalSeparator, read))
        return "<the file's " + written + " reads back as no number>";
    const QString shown = field->Text();
    field->setValue(read);
    const std::string fromFile = Std(field->Text());
    field->setText(shown);
    return fromFile;
}

WindowState State(QWidget* window, bool closing) {
    WindowState state;
    auto put = [&](const QString& name, const std::string& text, const std::string& alt = {}) {
        state[Std(name)] = {text, alt.empty() ? text : alt};
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (kNotRemembered.contains(name) || w->window() != window)
            continue;
        if (auto* field = qobject_cast<TsSpinEdit*>(w)) {
            if (closing)
                field->setValue(field->Value()); // as leaving the field does
            put(name, Std(field->Text()));
        } else if (auto* field = qobject_cast<TsDecimalSpinEdit*>(w)) {
            const std::string fromFile = closing ? DecimalFromFile(field) : std::string();
            if (closing)
                field->setValue(field->Value());
            put(name, Std(field->Text()), fromFile);
        } else if (auto* list = qobject_cast<QComboBox*>(w)) {
            put(name, Std(list->currentText()));
        } else if (auto* edit = qobject_cast<QLineEdit*>(w); edit && !InsideField(edit)) {
            put(name, Std(edit->text()));
        } else if (auto* button = qobject_cast<QAbstractButton*>(w);
                   button && button->isCheckable()) {
            put(name, button->isChecked() ? "checked" : "clear");
        }
    }
    if (auto* skins = window->findChild<SkinManager*>()) {
        put("styling", skins->Active() ? "on" : "off");
        put("style shown", Std(skins->appliedSkinName()));
        put("style name", Std(skins->SkinName()));
    }
    put("style sheet",
        QCryptographicHash::hash(qApp->styleSheet().toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .toStdString());
    put("window title", Std(window->windowTitle()));
    for (const lang::ControlText& t : lang::TranslatableTexts(window))
        if (const auto* w = window->findChild<QWidget*>(QString::fromStdString(t.control));
            !w || w->window() == window) // not a hint on show
            put(QString::fromStdString("text " + t.control + "." + t.property + "[" +
                                       std::to_string(t.index) + "]"),
                t.text);
    return state;
}

} // namespace

std::string CheckShownTexts(QWidget* window) {
    static const QRegularExpression notANumber(
        QStringLiteral("(^|[^\\p{L}])(inf|infinity|nan)([^\\p{L}]|$)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression exception(QStringLiteral("exception|std::|what\\(\\)"),
                                              QRegularExpression::CaseInsensitiveOption);
    auto bad = [&](const QString& text) {
        return text.contains(notANumber) || text.contains(exception);
    };
    if (bad(window->windowTitle()))
        return "the window's title shows \"" + Std(window->windowTitle()) + '"';
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->window() == window && bad(label->text()))
            return Std(label->objectName()) + " shows \"" + Std(label->text()) + '"';
    return {};
}

std::string CheckResultsAreCurrent(QWidget* window) {
    const auto before = Texts(window);
    const QMetaObject* meta = window->metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Slot && method.parameterCount() == 0 &&
            method.name().startsWith("Calculation"))
            method.invoke(window, Qt::DirectConnection);
    }
    const auto after = Texts(window);
    for (const auto& [name, text] : after) {
        const auto was = before.find(name);
        if (was == before.end() || was->second != text)
            return name + " changed on recalculating: \"" +
                   (was == before.end() ? std::string() : was->second) + "\" became \"" + text +
                   '"';
    }
    return {};
}

WindowState StateAtClose(QWidget* window) {
    return State(window, true);
}

WindowState StateAtStart(QWidget* window) {
    return State(window, false);
}

std::string CompareStates(const WindowState& atClose, const WindowState& atStart) {
    for (const auto& [name, texts] : atClose) {
        const auto now = atStart.find(name);
        const std::string shown = now == atStart.end() ? "<missing>" : now->second.first;
        if (shown != texts.first && shown != texts.second) {
            std::string expected = '"' + texts.first + '"';
            if (texts.second != texts.first)
                expected += " or \"" + texts.second + '"';
            return name + " came back as \"" + shown + "\", not " + expected;
        }
    }
    for (const auto& [name, texts] : atStart)
        if (!atClose.count(name))
            return name + " appeared after the start: \"" + texts.first + '"';
    return {};
}
