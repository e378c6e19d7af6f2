/*
 * Caches QLabel's height for each width asked. Each query first compares the text, indent,
 * margins, alignment, wrapping and frame with the stored basis and empties the cache on any
 * difference. Font and style changes are not in that basis, so changeEvent empties the cache for
 * them.
 */
#include "ui/WrappedLabel.h"

#include <QEvent>

WrappedLabel::WrappedLabel(QWidget* parent) : QLabel(parent) {}

WrappedLabel::Basis WrappedLabel::Current() const {
    return {text(), indent(), margin(), alignment(), wordWrap(), contentsMargins(), frameWidth()};
}

int WrappedLabel::heightForWidth(int width) const {
    Basis now = Current();
    if (!(now == basis_)) {
        basis_ = std::move(now);
        heights_.clear();
    }
    const auto known = heights_.find(width);
    if (known != heights_.end())
        return known->second;
    const int height = QLabel::heightForWidth(width);
    // At sixteen entries the whole map is dropped before the new one goes in, so it never holds
    // more than sixteen widths.
    if (heights_.size() >= 16) // a window resized by hand asks at every width
        heights_.clear();
    heights_.emplace(width, height);
    return height;
}

void WrappedLabel::changeEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
        heights_.clear();
        break;
    default:
        break;
    }
    QLabel::changeEvent(event);
}
