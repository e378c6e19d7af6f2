#include "ui/OpenEdits.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QPointer>
#include <QWidget>

void FinishOpenEdits(QWidget* window) {
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
        // The editor of the current cell. (The window places no widget in a
        // cell for good, which this would take for an editor.)
        const QModelIndex index = view->currentIndex();
        QPointer<QWidget> editor = view->indexWidget(index);
        QAbstractItemDelegate* delegate = view->itemDelegateForIndex(index);
        if (!editor || !delegate)
            continue;
        // As the delegate reports an edit the user confirmed.
        emit delegate->commitData(editor);
        if (editor)
            emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}
