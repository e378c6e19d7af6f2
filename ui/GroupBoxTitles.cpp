#include "ui/GroupBoxTitles.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <algorithm>

namespace {

// Between the title and the first row, as the design has it.
constexpr int kGap = 2;

// As the group box fills it for its style.
QStyleOptionGroupBox TitleOption(const QGroupBox* box) {
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    if (box->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    return option;
}

class TitleFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The group box sets its margins from the style on these; the fit
        // follows every time.
        switch (event->type()) {
        case QEvent::StyleChange:
            fitted_.remove(watched);
            [[fallthrough]];
        case QEvent::ContentsRectChange:
        case QEvent::FontChange:
            if (auto* box = qobject_cast<QGroupBox*>(watched))
                fitTitle(box);
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The top margin a box needs depends on its title, font and style, and
    // is measured again only when one of them has changed: the box and this
    // fit both set margins, and every change of them comes back here.
    struct Fitted {
        QString title;
        QFont font;
        int top = 0;
    };

    int neededTop(QGroupBox* box) {
        auto known = fitted_.find(box);
        if (known != fitted_.end() && known->title == box->title() && known->font == box->font())
            return known->top;
        if (known == fitted_.end())
            connect(box, &QObject::destroyed, this, [this, box] { fitted_.remove(box); });
        const QStyleOptionGroupBox option = TitleOption(box);
        const QRect title = GroupBoxTitleRect(box);
        const QRect contents = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                            QStyle::SC_GroupBoxContents, box);
        const int top = std::max(contents.top() - option.rect.top(), title.bottom() + 1 + kGap);
        fitted_.insert(box, {box->title(), box->font(), top});
        return top;
    }

    void fitTitle(QGroupBox* box) {
        if (box->title().isEmpty())
            return;
        const int top = neededTop(box);
        QMargins margins = box->contentsMargins();
        if (margins.top() != top) {
            margins.setTop(top);
            box->setContentsMargins(margins);
        }
    }

    QHash<const QObject*, Fitted> fitted_;
};

} // namespace

QRect GroupBoxTitleRect(const QGroupBox* box) {
    if (box->title().isEmpty())
        return {};
    const QStyleOptionGroupBox option = TitleOption(box);
    return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                        box);
}

void KeepGroupBoxContentsBelowTitles() {
    // Owned by the application; gone with it.
    static QPointer<TitleFilter> filter;
    if (filter)
        return;
    filter = new TitleFilter(qApp);
    qApp->installEventFilter(filter);
}
