#include "WindowChecks.h"

#include "calc/NumberDisplay.h"
#include "language/WindowTexts.h"
#include "settings/IniFile.h"
#include "ui/ProgramNumberFormat.h"
#include "ui/SkinManager.h"
#include "ui/TsSpinEdit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStyle>

#include <cmath>

namespace {

// Choices that are not remembered between runs, by object name.
const QStringList kNotRemembered = {
    "sSpeedButton1",            // the eye buttons: the trace and the
    "BalanceExplanationButton", // balance explanation start hidden
};

// Names of table cells in a state start so.
const QString kCell = QStringLiteral("cell ");

std::string Std(const QString& s) {
    return s.toStdString();
}

bool InsideField(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    return parent && (qobject_cast<const QAbstractSpinBox*>(parent) ||
                      qobject_cast<const QComboBox*>(parent));
}

// A cell editor or a widget of a view's own: the view's cells stand for them.
bool InsideItemView(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p))
            return true;
    return false;
}

std::map<std::string, std::string> Texts(QWidget* window) {
    std::map<std::string, std::string> texts;
    for (QLabel* label : window->findChildren<QLabel*>())
        texts["label " + Std(label->objectName())] = Std(label->text());
    for (QPlainTextEdit* memo : window->findChildren<QPlainTextEdit*>())
        texts["text " + Std(memo->objectName())] = Std(memo->toPlainText());
    return texts;
}

// Puts each field of a closed window into the form the next start gives it:
// an integer as leaving the field leaves it, a decimal as the settings file
// gives it back from its general form with 15 significant digits. The
// results follow, so the tables show what the next start computes.
std::string NormalizeFields(QWidget* window) {
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || InsideItemView(w))
            continue;
        if (auto* field = qobject_cast<TsSpinEdit*>(w)) {
            field->setValue(field->Value());
        } else if (auto* field = qobject_cast<TsDecimalSpinEdit*>(w)) {
            const std::string written = calc::FormatGeneral(field->Value(), ProgramNumberFormat());
            double read = 0;
            if (!ini::ParseFloat(written, ProgramNumberFormat().decimalSeparator, read))
                return Std(w->objectName()) + " is saved as " + written +
                       ", which reads back as no number";
            field->setValue(read);
        }
    }
    return {};
}

WindowState State(QWidget* window) {
    WindowState state;
    auto put = [&](const QString& name, const std::string& text) { state[Std(name)] = text; };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (kNotRemembered.contains(name) || w->window() != window || InsideItemView(w))
            continue;
        if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            // A table's cells, as they read.
            const QAbstractItemModel* model = view->model();
            for (int row = 0; model && row < model->rowCount(); ++row)
                for (int column = 0; column < model->columnCount(); ++column)
                    put(kCell + name + QStringLiteral(" %1,%2").arg(row).arg(column),
                        Std(model->index(row, column).data().toString()));
        } else if (auto* field = qobject_cast<TsSpinEdit*>(w)) {
            put(name, Std(field->Text()));
        } else if (auto* field = qobject_cast<TsDecimalSpinEdit*>(w)) {
            put(name, Std(field->Text()));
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
    put("application style", QApplication::style()->metaObject()->className());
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
    // The window's own labels and those of the windows it opened beside it,
    // but not the hints.
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->window()->windowType() != Qt::ToolTip && bad(label->text()))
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

std::string StateAtClose(QWidget* window, WindowState& state) {
    const std::string problem = NormalizeFields(window);
    state = State(window);
    return problem;
}

WindowState StateAtStart(QWidget* window) {
    return State(window);
}

std::string CompareStates(const WindowState& atClose, const WindowState& atStart) {
    for (const auto& [name, text] : atClose) {
        const auto now = atStart.find(name);
        const std::string shown = now == atStart.end() ? "<missing>" : now->second;
        // The file keeps no input that stops a calculation for want of a
        // value: an emptied material comes back as the list's fallback entry,
        // digits beyond 64 bits as the field's reading. So a line not on show
        // whose result was the failure mark may come back computed.
        const bool markMayGo = text == "-" && name.rfind(Std(kCell), 0) == 0;
        if (shown != text && !markMayGo)
            return name + " came back as \"" + shown + "\", not \"" + text + '"';
    }
    for (const auto& [name, text] : atStart)
        if (!atClose.count(name))
            return name + " appeared after the start: \"" + text + '"';
    return {};
}
