/*
 * Drives a window as a careless user would, one action per call to Act. Act collects the controls
 * that are shown and enabled, sorted by kind, draws a weighted action that one of them can take,
 * performs it with QTest key and mouse calls or sent events, and returns a line for the log. Every
 * random choice goes through Below and Chance on the shared generator, so a run's choices depend
 * only on that generator and on the controls found. RandomText supplies the typed inputs: plain
 * and decimal numbers, over-long digit runs, material names and stray characters.
 */
#include "RandomUser.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>

#include <vector>

namespace {

// Controls a user does not drive, by object name: none so far. A page whose
// control must be left alone names it here, with the reason.
const QStringList kLeftAlone = {};

// TextField covers spin boxes and free line edits alike, and List is a drop-down that cannot be
// edited; the kind decides which actions can be drawn for a control.
enum class Kind { TextField, EditableList, List, Button, Tabs };

struct Control {
    QWidget* widget;
    Kind kind;
};

// A line edit that belongs to a spin box or drop-down is skipped, because its outer control is
// listed instead and would otherwise be counted twice.
bool InsideField(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    return parent && (qobject_cast<const QAbstractSpinBox*>(parent) ||
                      qobject_cast<const QComboBox*>(parent));
}

// The controls of the window a user can reach now: shown and enabled.
std::vector<Control> Controls(QWidget* window) {
    std::vector<Control> out;
    // findChildren searches the whole tree, and isVisible is false under any hidden ancestor, so
    // controls on pages that are not shown drop out.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled() || kLeftAlone.contains(w->objectName()))
            continue;
        // Spin boxes and drop-downs are tested before line edits, so the outer control claims the
        // field.
        if (qobject_cast<QAbstractSpinBox*>(w))
            out.push_back({w, Kind::TextField});
        else if (auto* list = qobject_cast<QComboBox*>(w))
            out.push_back({w, list->isEditable() ? Kind::EditableList : Kind::List});
        else if (auto* edit = qobject_cast<QLineEdit*>(w);
                 edit && !edit->isReadOnly() && !InsideField(edit))
            out.push_back({w, Kind::TextField});
        else if (qobject_cast<QAbstractButton*>(w))
            out.push_back({w, Kind::Button});
        else if (qobject_cast<QTabBar*>(w))
            out.push_back({w, Kind::Tabs});
    }
    return out;
}

// The edit field a key press lands in.
QLineEdit* EditOf(QWidget* field) {
    // Returns null for a drop-down that is not editable, or for a field without an edit inside;
    // Type reports that case rather than typing.
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        return edit;
    if (auto* list = qobject_cast<QComboBox*>(field))
        return list->lineEdit();
    return field->findChild<QLineEdit*>();
}

// Falls back to the class name when the widget has no object name.
std::string Name(const QWidget* w) {
    const QString name = w->objectName();
    return (name.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : name)
        .toStdString();
}

std::string Quoted(const QString& text) {
    // Long texts are cut to 57 characters plus "...", and the count is the full length in UTF-16
    // units: a 100-unit text shows 57 units, "..." and "(100 chars)".
    const QString shown = text.size() > 60 ? text.left(57) + "..." : text;
    return '"' + shown.toStdString() + "\" (" + std::to_string(text.size()) + " chars)";
}

// One key press and release carrying `text`, as a keyboard or an input
// method sends it; a character outside the BMP stays one character.
void SendText(QWidget* to, const QString& text) {
    // Key_unknown with text makes the widget insert the text as typed, without mapping any key.
    QTest::sendKeyEvent(QTest::Press, to, Qt::Key_unknown, text, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, to, Qt::Key_unknown, text, Qt::NoModifier);
}

void TypeText(QWidget* to, const QString& text) {
    // Long texts arrive at once, as a paste or an input method commits them.
    if (text.size() > 40) {
        SendText(to, text);
        return;
    }
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair goes as one event, and a lone high surrogate at the end goes alone:
        // "😀5" is three units and sends "😀", then "5".
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        SendText(to, text.mid(i, n));
        i += n;
    }
}

} // namespace

int RandomUser::Below(int n) {
    // For n of 1 or less the generator is not drawn at all, so this call then uses up no random
    // number.
    return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(random_);
}

bool RandomUser::Chance(int percent) {
    // 0 never succeeds and 100 always does.
    return Below(100) < percent;
}

QString RandomUser::RandomText() {
    auto digits = [this](int count) {
        QString s;
        for (int i = 0; i < count; ++i)
            s += QChar(u'0' + Below(10));
        return s;
    };
    static const QStringList kMaterials = {"Алюминий, провод (0,0287)",
                                           "Медь (0.0178)",
                                           "0,03",
                                           "0.05",
                                           "5,",
                                           "Нихром (0,98)",
                                           "Сталь 0,13 Ом",
                                           "(0,0)",
                                           "1E5",
                                           "0,000000000000000000001",
                                           "-0,0287",
                                           "0٫0287"};
    static const QStringList kPieces = {",", ".", "-",      "+",  " ",  "e", "E",      "0",
                                        "1", "9", "a",      "Z",  "ж",  "Ё", "(",      ")",
                                        "%", "#", "'",      "\"", "\\", "٫", "\u00a0", "\u2009",
                                        "😀", "𝟘", "\u0663", "=",  ";",  "[", "]",      "\t"};
    // Shares of kind: 30% are 1 to 12 digits, 15% decimals with a comma or point whose fraction
    // may be empty ("12,"), 8% negatives, 7% 19 to 40 digits, 2% 300 to 419 digits, 10% materials,
    // 13% 1 to 20 pieces, 5% empty and 10% a single piece.
    const int kind = Below(100);
    if (kind < 30)
        return digits(1 + Below(12));
    if (kind < 45)
        return digits(1 + Below(6)) + (Chance(50) ? "," : ".") + digits(Below(6));
    if (kind < 53)
        return "-" + digits(1 + Below(8));
    if (kind < 60)
        return digits(19 + Below(22)); // around and beyond 64 bits
    if (kind < 62)
        return digits(300 + Below(120)); // beyond the double range
    if (kind < 72)
        return kMaterials.at(Below(kMaterials.size()));
    if (kind < 85) {
        QString s;
        for (int i = 1 + Below(20); i > 0; --i)
            s += kPieces.at(Below(kPieces.size()));
        return s;
    }
    if (kind < 90)
        return QString();
    return kPieces.at(Below(kPieces.size()));
}

std::string RandomUser::Act(QWidget* window) {
    const std::vector<Control> all = Controls(window);
    // Draws uniformly among the listed kinds; a null result makes the calling attempt draw again.
    auto pick = [&](std::initializer_list<Kind> kinds) -> QWidget* {
        std::vector<QWidget*> fit;
        for (const Control& c : all)
            for (Kind k : kinds)
                if (c.kind == k)
                    fit.push_back(c.widget);
        QWidget* chosen = fit.empty() ? nullptr : fit[Below(static_cast<int>(fit.size()))];
        // A list that is not edited (the style list) restyles every control
        // when it changes, by far the slowest action: drawn a quarter as often.
        if (auto* list = qobject_cast<QComboBox*>(chosen);
            list && !list->isEditable() && Chance(75))
            return nullptr;
        return chosen;
    };
    // An action whose kind of control the page lacks is drawn again.
    for (int attempt = 0; attempt < 10; ++attempt) {
        const int roll = Below(100);
        QWidget* target = nullptr;
        if (roll < 45) {
            if ((target = pick({Kind::TextField, Kind::EditableList})))
                return Type(target);
        } else if (roll < 57) {
            if ((target = pick({Kind::TextField, Kind::EditableList, Kind::List})))
                return Step(target);
        } else if (roll < 64) {
            if ((target = pick({Kind::TextField, Kind::EditableList, Kind::List})))
                return Wheel(target);
        } else if (roll < 72) {
            if ((target = pick({Kind::EditableList, Kind::List})))
                return Pick(target);
        } else if (roll < 86) {
            if ((target = pick({Kind::Button})))
                return Click(target);
        } else if (roll < 92) {
            if ((target = pick({Kind::Tabs})))
                return ChangePage(target);
        } else if (roll < 97) {
            return NextField(window);
        } else if ((target =
                        pick({Kind::TextField, Kind::EditableList, Kind::List, Kind::Button}))) {
            return AskForHint(target);
        }
    }
    return NextField(window);
}

std::string RandomUser::Type(QWidget* field) {
    QLineEdit* edit = EditOf(field);
    if (!edit)
        return "no edit field in " + Name(field);
    // Clicking into the field takes the focus there, as a user does; the
    // field left behind corrects its text.
    const QPoint at(Below(std::max(1, edit->width())), edit->height() / 2);
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, at);
    // Modes: 50% type over, 20% type at the cursor, 15% 1 to 4 Backspace or Delete, then 5% each
    // for clear, Return and undo.
    const int mode = Below(100);
    if (mode < 50) {
        const QString text = RandomText();
        // Ctrl+A selects everything, so the typed text replaces it; an empty text is typed as a
        // Delete that empties the field.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            TypeText(field, text);
        return "type over " + Name(field) + ": " + Quoted(text);
    }
    if (mode < 70) {
        const QString text = RandomText();
        TypeText(field, text);
        // The position reported is where the cursor stands once the text is typed.
        return "type into " + Name(field) + " at " + std::to_string(edit->cursorPosition()) + ": " +
               Quoted(text);
    }
    if (mode < 85) {
        const int count = 1 + Below(4);
        const Qt::Key key = Chance(50) ? Qt::Key_Backspace : Qt::Key_Delete;
        // The keys go to the outer control, which passes them on to its edit.
        for (int i = 0; i < count; ++i)
            QTest::keyClick(field, key);
        return std::string(key == Qt::Key_Backspace ? "backspace " : "delete ") +
               std::to_string(count) + " in " + Name(field);
    }
    if (mode < 90) {
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        return "clear " + Name(field);
    }
    if (mode < 95) {
        QTest::keyClick(field, Qt::Key_Return);
        return "enter in " + Name(field);
    }
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    return "undo in " + Name(field);
}

std::string RandomUser::Step(QWidget* control) {
    static const Qt::Key kKeys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown};
    const Qt::Key key = kKeys[Below(4)];
    const int count = 1 + Below(3);
    // The focus moves there first, so the keys reach a control that has focus.
    control->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < count; ++i)
        QTest::keyClick(control, key);
    return "key " + QKeySequence(key).toString().toStdString() + " x" + std::to_string(count) +
           " on " + Name(control);
}

std::string RandomUser::Wheel(QWidget* control) {
    // Plus one notch half the time, otherwise minus one or two, at 120 angle-delta units per
    // notch.
    const int notches = Chance(50) ? 1 : -1 - Below(2);
    const QPointF at(control->width() / 2.0, control->height() / 2.0);
    QWheelEvent wheel(at, control->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(control, &wheel);
    return "wheel " + std::to_string(notches) + " on " + Name(control);
}

std::string RandomUser::Pick(QWidget* control) {
    auto* list = qobject_cast<QComboBox*>(control);
    // Act only gives drop-downs to Pick, so the cast holds. A row is clicked only if the popup
    // showed and has items; an open popup is closed afterwards.
    list->showPopup();
    QAbstractItemView* view = list->view();
    std::string what = "open " + Name(list);
    if (view && view->isVisible() && list->count() > 0) {
        const int row = Below(list->count());
        const QRect item = view->visualRect(list->model()->index(row, list->modelColumn()));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
        what = "pick " + std::to_string(row) + " in " + Name(list);
    }
    if (view && view->isVisible())
        list->hidePopup();
    return what;
}

std::string RandomUser::Click(QWidget* button) {
    QTest::mouseClick(button, Qt::LeftButton);
    return "click " + Name(button);
}

std::string RandomUser::ChangePage(QWidget* tabs) {
    auto* bar = qobject_cast<QTabBar*>(tabs);
    // Clicks the centre of the tab's rectangle, as a user does.
    const int index = Below(bar->count());
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    return "page " + std::to_string(index);
}

std::string RandomUser::NextField(QWidget* window) {
    // Tab starts from the focused widget when it lies in this window, else from the window itself;
    // 30% of presses go backwards with Shift.
    QWidget* from = QApplication::focusWidget();
    if (!from || from->window() != window)
        from = window;
    QTest::keyClick(from, Qt::Key_Tab, Chance(30) ? Qt::ShiftModifier : Qt::NoModifier);
    return "tab from " + Name(from);
}

std::string RandomUser::AskForHint(QWidget* control) {
    const QPoint at(control->width() / 2, control->height() / 2);
    // A tooltip help event at the centre, as hovering sends it; the hint is hidden at once so it
    // does not cover the window for later actions.
    QHelpEvent help(QEvent::ToolTip, at, control->mapToGlobal(at));
    QApplication::sendEvent(control, &help);
    QToolTip::hideText();
    return "hint of " + Name(control);
}
