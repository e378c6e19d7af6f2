#include "ui/ResultLabels.h"

#include "ui/DesignMinimums.h"

#include <QLabel>

#include <algorithm>

namespace {

// What a layout takes from a label: its size hint and minimum size hint, each
// dimension at least the design size (which DesignMinimums keeps as the
// label's minimum), and the height its lines need at its width.
struct Needs {
    QSize hint;
    QSize minimum;
    int heightForWidth = -1;
    bool operator==(const Needs&) const = default;
};

QSize AtLeast(QSize size, const QSize& design) {
    if (design.width() > 0)
        size.setWidth(std::max(size.width(), design.width()));
    if (design.height() > 0)
        size.setHeight(std::max(size.height(), design.height()));
    return size;
}

Needs NeedsOf(const QLabel* label, const QSize& design) {
    Needs needs{AtLeast(label->sizeHint(), design), AtLeast(label->minimumSizeHint(), design)};
    if (label->wordWrap())
        needs.heightForWidth = label->heightForWidth(label->width());
    return needs;
}

} // namespace

void WriteResult(QLabel* label, const QString& text) {
    if (label->text() == text)
        return;
    // A label on a page not shown is laid out when the page is; its layouts
    // only take note.
    if (!label->isVisible()) {
        label->setText(text);
        return;
    }
    const QSize design = DesignMinimums::DesignOf(label);
    const Needs before = NeedsOf(label, design);
    // Qt tells no layout about the hints of a widget hidden by hand; the
    // label is marked so for the moment of the change, and still repainted.
    label->setAttribute(Qt::WA_WState_Hidden, true);
    label->setText(text);
    label->setAttribute(Qt::WA_WState_Hidden, false);
    if (NeedsOf(label, design) != before)
        label->updateGeometry();
}

void ResultLabels::Write(const calc::LabelWrites& writes) {
    if (labels_.empty())
        for (QLabel* label : root_->findChildren<QLabel*>())
            labels_.emplace(label->objectName().toStdString(), label);
    for (const calc::LabelWrite& write : writes)
        if (const auto found = labels_.find(write.control); found != labels_.end())
            WriteResult(found->second, QString::fromStdString(write.text));
}
