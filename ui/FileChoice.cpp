/*
 * Sends every file question through one replaceable function kept in a function-local static. The
 * default opens Qt's open or save dialog by the request's kind, and ChooseFile calls whichever
 * hook is in force.
 */
#include "ui/FileChoice.h"

#include <QFileDialog>

namespace {

QString AskInDialog(QWidget* parent, const FileChoiceRequest& r) {
    return r.kind == FileChoiceRequest::Open
               ? QFileDialog::getOpenFileName(parent, r.title, r.suggested, r.filter)
               : QFileDialog::getSaveFileName(parent, r.title, r.suggested, r.filter);
}

FileChoiceHook& Hook() {
    static FileChoiceHook hook = AskInDialog;
    return hook;
}

} // namespace

FileChoiceHook SetFileChoiceHook(FileChoiceHook hook) {
    FileChoiceHook previous = Hook();
    Hook() = hook ? std::move(hook) : FileChoiceHook(AskInDialog);
    return previous;
}

QString ChooseFile(QWidget* parent, const FileChoiceRequest& request) {
    // Copied first, so a hook that replaces itself while it runs still finishes with its own
    // callable.
    const FileChoiceHook hook = Hook();
    return hook(parent, request);
}
