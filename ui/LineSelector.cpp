/*
 * Builds one strip of widgets for a page and keeps it in step with NetworkModel. The user's
 * choices, typing and clicks go to the model, and the model's structure, selection and line
 * signals come back to refresh the strip. The names box lists only the lines whose kind maps to
 * this page, each item carrying the line's id as data, and entries_ maps ids back to item
 * positions. Changes the code itself makes to a combo box run under a QSignalBlocker, so they are
 * not taken for the user's and sent back to the model. The constructor ends with Retranslate and
 * Rebuild, so the strip shows the model's state at once.
 */
#include "ui/LineSelector.h"

#include "language/WindowTexts.h"
#include "resources/ResourceStrings.h"
#include "ui/NetworkModel.h"
#include "ui/UserQuestion.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

using calc::LineKind;
using calc::LinePage;

namespace {

// Model and resource texts are std::string, read here as UTF-8.
QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

LineSelector::LineSelector(LinePage page, NetworkModel* model, QWidget* parent)
    : QWidget(parent), page_(page), model_(model) {
    const QString prefix =
        page == LinePage::Trunk ? QStringLiteral("Trunk") : QStringLiteral("Branch");
    setObjectName(prefix + QStringLiteral("LineSelector"));

    caption_ = new QLabel(QStringLiteral("Линия сети:"), this);
    caption_->setObjectName(prefix + QStringLiteral("LineCaption"));

    names_ = new QComboBox(this);
    names_->setObjectName(prefix + QStringLiteral("LineName"));
    names_->setEditable(true);
    // Pressing Enter in the edit must not add an item; renaming goes through textEdited instead.
    names_->setInsertPolicy(QComboBox::NoInsert);
    names_->setMinimumContentsLength(16); // room for a command or two at the right end
    names_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    names_->setToolTip(QStringLiteral(
        "Линия сети, которую показывает страница.<br>\r\n<i>Название можно изменить: под ним "
        "линия войдёт в баланс сети и в отчёт.</i>"));
    lang::MarkUntranslated(names_); // the names are the user's

    if (page == LinePage::Branch) {
        kind_ = new QComboBox(this);
        kind_->setObjectName(QStringLiteral("BranchLineKind"));
        kind_->setToolTip(
            QStringLiteral("Группа одинаковых отводов к домам или линия уличного освещения"));
        lang::MarkUntranslated(kind_); // filled from the resource strings
        // As wide as its longest entry in the font of the moment: a combo box
        // keeps the minimum of its first font, which a crowded strip would
        // squeeze it to.
        kind_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    add_ = new QPushButton(QStringLiteral("Добавить линию"), this);
    add_->setObjectName(prefix + QStringLiteral("LineAdd"));
    add_->setToolTip(QStringLiteral(
        "Добавить в сеть новую линию этого вида.<br>\r\n<i>Она начинается с начальных значений "
        "страницы.</i>"));
    delete_ = new QPushButton(QStringLiteral("Удалить линию"), this);
    delete_->setObjectName(prefix + QStringLiteral("LineDelete"));
    delete_->setToolTip(QStringLiteral(
        "Удалить показанную линию из сети.<br>\r\n<i>Последнюю линию этого вида удалить "
        "нельзя.</i>"));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(3, 3, 3, 0);
    row->setSpacing(6);
    row->addWidget(caption_);
    row->addWidget(names_, 1);
    if (kind_)
        row->addWidget(kind_);
    row->addWidget(add_);
    row->addWidget(delete_);
    // The names box and this stretch share the spare width, and commands added later by AddCommand
    // land after the stretch, at the far end.
    row->addStretch(1);

    // activated fires only for the user's choice, not for setCurrentIndex, so showing the model's
    // selection does not select again.
    connect(names_, &QComboBox::activated, this,
            [this](int index) { model_->Select(page_, IdAt(index)); });
    // Each keystroke renames the selected line at once; textEdited is not raised by setEditText,
    // so ShowLine writing the name back does not rename again.
    connect(names_->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        model_->RenameLine(model_->Selected(page_), text.toStdString());
    });
    if (kind_)
        connect(kind_, &QComboBox::activated, this, [this](int index) {
            // Index 1 is the lighting entry, in the order Retranslate fills the box.
            model_->SetKind(model_->Selected(page_),
                            index == 1 ? LineKind::Lighting : LineKind::Branches);
        });
    connect(add_, &QPushButton::clicked, this, [this] { emit addRequested(page_); });
    connect(delete_, &QPushButton::clicked, this, &LineSelector::DeleteSelected);

    connect(model_, &NetworkModel::structureChanged, this, &LineSelector::Rebuild);
    connect(model_, &NetworkModel::selectionChanged, this, [this](LinePage changed) {
        if (changed == page_)
            ShowSelection();
    });
    // Ids of lines on the other page find no entry, and ShowLine ignores them.
    connect(model_, &NetworkModel::lineChanged, this, &LineSelector::ShowLine);

    Retranslate();
    Rebuild();
}

void LineSelector::AddCommand(QWidget* command) {
    command->setParent(this);
    layout()->addWidget(command);
}

// clear() sets the index to -1, so the saved position is put back after refilling. In the
// constructor the box is still empty and entries_ too, so ShowSelection finds nothing there, and
// Rebuild's call sets the kind.
void LineSelector::Retranslate() {
    if (!kind_)
        return;
    const QSignalBlocker blocker(kind_);
    const int current = kind_->currentIndex();
    kind_->clear();
    kind_->addItem(Q(res::Get(res::Str::LineKindBranches)));
    kind_->addItem(Q(res::Get(res::Str::LineKindLighting)));
    kind_->setCurrentIndex(current);
    ShowSelection();
}

int LineSelector::IdAt(int index) const {
    return names_->itemData(index).toInt();
}

// -1 for an id not on this page; ShowSelection then shows no current entry.
int LineSelector::IndexOf(int id) const {
    const auto found = entries_.find(id);
    return found == entries_.end() ? -1 : found->second;
}

// Each id's position is recorded before its item is added, so entries_ matches the item indexes:
// ids 4 and 9 on this page become items 0 and 1.
void LineSelector::Rebuild() {
    {
        const QSignalBlocker blocker(names_);
        names_->clear();
        entries_.clear();
        for (const calc::NetworkLine& line : model_->Lines())
            if (calc::PageOf(line.kind) == page_) {
                entries_.emplace(line.id, names_->count());
                names_->addItem(Q(line.name), line.id);
            }
    }
    delete_->setEnabled(model_->CanRemove(model_->Selected(page_)));
    ShowSelection();
}

void LineSelector::ShowSelection() {
    const int id = model_->Selected(page_);
    const QSignalBlocker blocker(names_);
    const int index = IndexOf(id);
    if (index != names_->currentIndex())
        names_->setCurrentIndex(index);
    ShowLine(id);
}

// While the user types, the edit already holds the new name but the item does not, so this branch
// runs. The cursor is kept across setItemText and clamped to the name's length: at position 7 with
// a name now 5 long, it goes to 5.
void LineSelector::ShowLine(int id) {
    const calc::NetworkLine* line = model_->Line(id);
    const int index = IndexOf(id);
    if (!line || index < 0)
        return;
    const QString name = Q(line->name);
    if (names_->itemText(index) != name) {
        const QSignalBlocker blocker(names_);
        const bool current = index == names_->currentIndex();
        const int cursor = names_->lineEdit()->cursorPosition();
        names_->setItemText(index, name);
        if (current && names_->currentText() != name)
            names_->setEditText(name);
        if (current)
            names_->lineEdit()->setCursorPosition(std::min<int>(cursor, name.size()));
    }
    // The kind box shows only the selected line; changes to other lines leave it alone.
    if (kind_ && id == model_->Selected(page_)) {
        const QSignalBlocker blocker(kind_);
        kind_->setCurrentIndex(line->kind == LineKind::Lighting ? 1 : 0);
    }
}

void LineSelector::DeleteSelected() {
    const int id = model_->Selected(page_);
    const calc::NetworkLine* line = model_->Line(id);
    // Nothing happens when no line is selected or the model refuses to remove it.
    if (!line || !model_->CanRemove(id))
        return;
    if (AskYesNo(this, Q(res::Get(res::Str::DeleteLineQuestion, {line->name}))))
        model_->RemoveLine(id);
}

// Base handling first, then the kind entries are refilled in the new language.
void LineSelector::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
}
