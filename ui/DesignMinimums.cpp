#include "ui/DesignMinimums.h"

#include "ui/GroupBoxTitles.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QStackedWidget>
#include <QTabBar>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Controls that lay out their own parts.
bool LaysOutItsParts(const QWidget* w) {
    return qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QTabBar*>(w);
}

// The widgets of the window whose minimums are its own, in the order of
// findChildren: not the parts that controls lay out themselves, nor Qt's own
// helpers, nor windows.
void CollectOwnWidgets(const QObject* parent, std::vector<QWidget*>& widgets) {
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w)
            continue;
        if (!w->isWindow() && !w->objectName().startsWith(QLatin1String("qt_")))
            widgets.push_back(w);
        if (!LaysOutItsParts(w))
            CollectOwnWidgets(w, widgets);
    }
}

std::vector<QWidget*> OwnWidgets(const QWidget* window) {
    std::vector<QWidget*> widgets;
    CollectOwnWidgets(window, widgets);
    return widgets;
}

bool IsWrappedLabel(const QWidget* w) {
    const auto* label = qobject_cast<const QLabel*>(w);
    return label && label->wordWrap();
}

int Depth(const QWidget* w) {
    int depth = 0;
    for (; w; w = w->parentWidget())
        ++depth;
    return depth;
}

// What the widget would take as its minimum without an explicit one.
int Need(QSizePolicy::Policy policy, int hint, int minimumHint) {
    return (policy & QSizePolicy::ShrinkFlag) ? minimumHint : std::max(hint, minimumHint);
}

// A group box's minimum hint comes from the caller, who knows it.
bool Fit(QWidget* w, const QSize& design, int titleWidth, const QSize& boxMinimumHint) {
    QSize minimum = w->minimumSize();
    if (design.width() > 0 || design.height() > 0 || titleWidth > 0) {
        const QSizePolicy policy = w->sizePolicy();
        const QSize hint = w->sizeHint();
        const QSize minimumHint = boxMinimumHint.isValid() ? boxMinimumHint : w->minimumSizeHint();
        if (design.width() > 0 || titleWidth > 0)
            minimum.setWidth(
                std::max({design.width(), titleWidth,
                          Need(policy.horizontalPolicy(), hint.width(), minimumHint.width())}));
        if (design.height() > 0)
            minimum.setHeight(std::max(design.height(), Need(policy.verticalPolicy(), hint.height(),
                                                             minimumHint.height())));
    }
    // Only a label that has been laid out knows the width its lines get.
    if (IsWrappedLabel(w) && w->isVisible())
        minimum.setHeight(std::max(design.height(), w->heightForWidth(w->width())));
    if (minimum == w->minimumSize())
        return false;
    w->setMinimumSize(minimum);
    return true;
}

} // namespace

int DesignMinimums::titleWidth(const QWidget* w) {
    const auto* box = qobject_cast<const QGroupBox*>(w);
    if (!box)
        return 0;
    // Asking the style is slow; the answer holds until the title or the font
    // changes, or the look (which clears the cache).
    Title& known = titles_[box];
    if (known.width < 0 || known.text != box->title() || known.font != box->font()) {
        const QRect title = GroupBoxTitleRect(box);
        known = {box->title(),
                 box->font(),
                 title.isEmpty() ? 0 : title.right() + 1 + title.left(),
                 {},
                 {}};
    }
    return known.width;
}

QSize DesignMinimums::boxMinimumHint(const QWidget* w) {
    const auto* box = qobject_cast<const QGroupBox*>(w);
    if (!box)
        return {};
    // A group box measures its title at every call. Its hint changes only
    // with the title, the font or the look (see titleWidth, which resets the
    // entry) or with the minimum of its layout.
    titleWidth(box);
    Title& known = titles_[box];
    const QSize layoutMinimum = box->QWidget::minimumSizeHint();
    if (!known.minimumHint.isValid() || known.layoutMinimum != layoutMinimum) {
        known.layoutMinimum = layoutMinimum;
        known.minimumHint = box->minimumSizeHint();
    }
    return known.minimumHint;
}

bool DesignMinimums::fitPages(QStackedWidget* stack, const QSet<const QWidget*>& refreshed) {
    bool changed = false;
    const int width = stack->contentsRect().width();
    for (int i = 0; i < stack->count(); ++i) {
        QWidget* page = stack->widget(i);
        QLayout* layout = page->layout();
        if (!layout || !layout->hasHeightForWidth())
            continue;
        int height = 0;
        if (!page->isVisible()) {
            // Only a change of the page or of its width changes its lines.
            if (!refreshed.contains(page) && pageWidths_.value(page) == width &&
                page->minimumHeight() > 0)
                continue;
            pageWidths_[page] = width;
            height = std::max(layout->totalMinimumSize().height(),
                              layout->totalMinimumHeightForWidth(width));
        }
        if (page->minimumHeight() != height) {
            page->setMinimumHeight(height);
            changed = true;
        }
    }
    return changed;
}

DesignMinimums::DesignMinimums(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
}

QSize DesignMinimums::DesignOf(const QWidget* w) {
    const auto* minimums =
        w->window()->findChild<const DesignMinimums*>(QString(), Qt::FindDirectChildrenOnly);
    return minimums ? minimums->designs_.value(w) : QSize();
}

QSize DesignMinimums::designOf(QWidget* w) {
    auto design = designs_.find(w);
    if (design == designs_.end()) {
        // First seen: the minimum the form set is the design size.
        const QSize minimum = w->minimumSize();
        const QSize maximum = w->maximumSize();
        design =
            designs_.insert(w, QSize(minimum.width() < maximum.width() ? minimum.width() : 0,
                                     minimum.height() < maximum.height() ? minimum.height() : 0));
        connect(w, &QObject::destroyed, this, [this, w] {
            designs_.remove(w);
            titles_.remove(w);
            pageWidths_.remove(w);
        });
        if (IsWrappedLabel(w))
            w->installEventFilter(this); // its lines follow its width
    }
    return *design;
}

void DesignMinimums::recordDesigns() {
    for (QWidget* w : OwnWidgets(window_))
        designOf(w);
}

void DesignMinimums::update() {
    if (updating_)
        return;
    updating_ = true;
    bool changed = false;
    struct Managed {
        int depth;
        QWidget* widget;
        QSize design;
    };
    std::vector<Managed> managed;
    std::vector<std::pair<int, QWidget*>> hidden;
    for (QWidget* w : OwnWidgets(window_)) {
        if (!w->isVisible() && w->layout())
            hidden.emplace_back(Depth(w), w);
        const QSize design = designOf(w);
        if (design.width() > 0 || design.height() > 0 || IsWrappedLabel(w) ||
            qobject_cast<QGroupBox*>(w))
            managed.push_back({Depth(w), w, design});
    }
    // Inner widgets first: a block's minimum is made of its rows'.
    const auto deepestFirst = [](const auto& a, const auto& b) { return a.first > b.first; };
    // Qt brings a layout up to date only while its widget is shown; a hidden
    // page would keep the sizes of an older font or language. Activating a
    // layout that is up to date does nothing.
    std::stable_sort(hidden.begin(), hidden.end(), deepestFirst);
    QSet<const QWidget*> refreshed;
    for (const auto& [depth, w] : hidden)
        if (w->layout()->activate())
            refreshed.insert(w);
    std::stable_sort(managed.begin(), managed.end(),
                     [](const Managed& a, const Managed& b) { return a.depth > b.depth; });
    for (const Managed& m : managed)
        changed |= Fit(m.widget, m.design, titleWidth(m.widget), boxMinimumHint(m.widget));
    for (QStackedWidget* stack : window_->findChildren<QStackedWidget*>())
        if (stack->isVisible())
            changed |= fitPages(stack, refreshed);
    if (changed)
        ++changes_;
    updating_ = false;
}

void DesignMinimums::settle() {
    // Each round lets the layouts take in the minimums of the last one, which
    // may change others; a few rounds reach the top of the window.
    for (int round = 0; round < 10; ++round) {
        const int before = changes_;
        update();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (changes_ == before)
            break;
    }
}

bool DesignMinimums::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::StyleChange)
        titles_.clear();
    // Every change of a size hint in the window ends in a layout request of
    // the window itself; a wrapped label learns its width when resized.
    if ((watched == window_ && event->type() == QEvent::LayoutRequest) ||
        (watched != window_ && event->type() == QEvent::Resize))
        update();
    return QObject::eventFilter(watched, event);
}
