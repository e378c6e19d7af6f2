/*
 * Keeps at most one such child per edit. textEdited marks a change as typed, so onTextChanged
 * moves the cursor to the start only for changes that were not typed.
 */
#include "ui/TextStartInView.h"

#include <QLineEdit>

void TextStartInView::Install(QLineEdit* edit) {
    // A null edit, or one that already has this child, gets nothing new.
    if (edit && !edit->findChild<TextStartInView*>(QString(), Qt::FindDirectChildrenOnly))
        new TextStartInView(edit);
}

TextStartInView::TextStartInView(QLineEdit* edit) : QObject(edit), edit_(edit) {
    // A change by typing reports textEdited just before textChanged.
    connect(edit, &QLineEdit::textEdited, this, [this] { typed_ = true; });
    connect(edit, &QLineEdit::textChanged, this, &TextStartInView::onTextChanged);
}

// The flag is cleared on every change, so the next change made by code moves the cursor to the
// start.
void TextStartInView::onTextChanged() {
    if (!typed_)
        edit_->setCursorPosition(0);
    typed_ = false;
}
