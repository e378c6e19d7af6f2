/*
 * Sends each yes-or-no question through one replaceable hook, a static made on first use; the
 * default is a modal box titled like the parent's window, with No preselected.
 */
#include "ui/UserQuestion.h"

#include <QMessageBox>

namespace {

bool AskInBox(QWidget* parent, const QString& text) {
    const QString title = parent ? parent->window()->windowTitle() : QString();
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

QuestionHook& Hook() {
    static QuestionHook hook = AskInBox;
    return hook;
}

} // namespace

QuestionHook SetQuestionHook(QuestionHook hook) {
    QuestionHook previous = Hook();
    // Putting AskInBox back keeps AskYesNo from ever calling an empty function.
    Hook() = hook ? std::move(hook) : QuestionHook(AskInBox);
    return previous;
}

bool AskYesNo(QWidget* parent, const QString& text) {
    return Hook()(parent, text);
}
