/*
 * A proxy style over Qt's Fusion style that paints a flat look of its own: buttons, text fields,
 * spin and drop-down boxes, check and radio indicators, tabs, group boxes, tool buttons and scroll
 * bars. Everything it does not handle goes to Fusion. Sizes in sizeFromContents, rectangles in
 * subElementRect and subControlRect, and the painting all derive from the same padding, border and
 * size constants, so a change to one must be matched in the others. polish adjusts some widgets
 * and marks each change with a dynamic property, and unpolish reads these marks to undo exactly
 * those changes. Widgets under a THelpBrowser or the widget named WebBrowser1, and those on the
 * strip named sPanel8, get their own colours and frames.
 */
#include "ui/BuiltInStyle.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>

namespace {

// The look's colours.
const QColor kWindow(0xF0, 0xF0, 0xF0);
const QColor kText(0x00, 0x00, 0x00);
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kDisabledText(0x8C, 0x8C, 0x8C);
const QColor kAccent(0x00, 0x78, 0xD7);
const QColor kHoverFill(0xE5, 0xF1, 0xFB);
const QColor kPressedFill(0xCC, 0xE4, 0xF7);
const QColor kPressedBorder(0x00, 0x54, 0x99);
const QColor kButtonFill(0xE1, 0xE1, 0xE1);
const QColor kButtonBorder(0xAD, 0xAD, 0xAD);
const QColor kDisabledFill(0xEA, 0xEA, 0xEA);
const QColor kDisabledBorder(0xCC, 0xCC, 0xCC);
const QColor kFieldBorder(0x7A, 0x7A, 0x7A);
const QColor kFieldHoverBorder(0x33, 0x33, 0x33);
const QColor kFieldDisabledFill(0xF5, 0xF5, 0xF5);
// Shared by the help scroll bars, scroll-area corners and frames, so changing it changes all
// three.
const QColor kHelpYellow(0xFF, 0xFF, 0xDD);

// Marks a palette this style gave, to be taken back with the style.
const char* const kOwnPalette = "builtInStylePalette";
// Marks a drop-down list whose viewport this style stopped filling.
const char* const kOwnViewport = "builtInStyleViewport";
// A push button's own minimum size, kept while the look's minimum is set.
const char* const kOwnMinimum = "builtInStyleMinimum";

// Sizes of the look's boxes.
constexpr int kStepWidth = 15; // each step button of a spin field
// Width of a drop-down box's arrow column; the arrow rectangle, the edit field and the box's size
// hint all use it.
constexpr int kDropDownWidth = 16;
constexpr int kScrollExtent = 14; // bar thickness and its arrow buttons
// Inset of the scroll handle from each long side: with a 14 px bar the handle is 8 px thick.
constexpr int kHandleInset = 3;
// Used both as PM_ScrollBarSliderMin and as the floor of the handle length in subControlRect, so
// the two agree.
constexpr int kHandleMin = 24;
// With its border, the indicator is a 15 px square; every indicator metric and rectangle uses
// kIndicator + 2.
constexpr int kIndicator = 13; // inside its 1 px border
constexpr int kIndicatorSpacing = 5;
constexpr int kArrow = 8;
// A push button is never lower than its text line with padding and border,
// and a message box's buttons never narrower than a short word: layouts that
// are squeezed, such as those of pages not shown yet, keep them clickable.
constexpr int kButtonMinHeight = 15 + 2 * 2 + 2 * 1;
// 86 px: a 60 px text width, 12 px of padding and a 1 px border on each side, matching what
// CT_PushButton gives inside a message box.
constexpr int kMessageButtonMinWidth = 60 + 2 * 12 + 2 * 1;

// Tests `w` itself and then each parent in turn; a null `w` gives false.
bool HasAncestor(const QWidget* w, bool (*test)(const QWidget*)) {
    for (; w; w = w->parentWidget())
        if (test(w))
            return true;
    return false;
}
bool IsHelpBrowser(const QWidget* w) {
    // Either the THelpBrowser class or an object named WebBrowser1 counts as the help page.
    return w->inherits("THelpBrowser") || w->objectName() == QLatin1String("WebBrowser1");
}
bool InHelp(const QWidget* w) {
    return HasAncestor(w, IsHelpBrowser);
}
// True if `w` or any of its parents is named sPanel8.
bool OnHelpStrip(const QWidget* w) {
    return HasAncestor(
        w, [](const QWidget* x) { return x->objectName() == QLatin1String("sPanel8"); });
}
bool InMessageBox(const QWidget* w) {
    // Starts at the parent, so only widgets inside a QMessageBox count, not the box itself; a null
    // `w` gives false.
    return w && HasAncestor(w->parentWidget(), [](const QWidget* x) {
               return qobject_cast<const QMessageBox*>(x) != nullptr;
           });
}
// The edit inside a spin field or a list box: no frame, no padding.
bool IsInnerEdit(const QWidget* w) {
    // Only a QLineEdit whose direct parent is a spin box or combo box; the parent draws the frame,
    // so this edit needs neither frame nor padding.
    return w && qobject_cast<const QLineEdit*>(w) && w->parentWidget() &&
           (qobject_cast<const QAbstractSpinBox*>(w->parentWidget()) ||
            qobject_cast<const QComboBox*>(w->parentWidget()));
}
// The list of a drop-down box, a window of its own.
bool IsDropDownList(const QWidget* w) {
    // The popup's window is recognised by its class name string, since the view's own type is a
    // plain QAbstractItemView.
    return qobject_cast<const QAbstractItemView*>(w) &&
           w->window()->inherits("QComboBoxPrivateContainer");
}
bool IsTextArea(const QWidget* w) {
    return qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w);
}

// A filled box with a solid border drawn edge by edge, as a style sheet
// draws one: bottom, right, left, top, each smoothed, so that at fractional
// scales the edges blend into their neighbours alike.
void Box(QPainter* p, const QRect& r, const QBrush& fill, const QColor& border,
         QMargins widths = QMargins(1, 1, 1, 1)) {
    // With Qt::NoBrush the fill is skipped, so Box can draw a border alone.
    if (fill.style() != Qt::NoBrush)
        p->fillRect(r, fill);
    // An invalid colour, such as a default QColor, draws the fill alone; the tool button relies on
    // this when it is neither pressed nor hovered.
    if (!border.isValid())
        return;
    // Right and bottom are one past the last pixel, so each border strip lies inside `r`: for a
    // 10×10 box at the origin, the bottom strip covers y 9 to 10.
    const qreal l = r.x(), t = r.y(), rr = r.x() + r.width(), b = r.y() + r.height();
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(Qt::NoPen);
    p->setBrush(border);
    // Later strips overlap earlier ones at the corners, so the top and left edges win there.
    if (widths.bottom())
        p->drawRect(QRectF(l, b - widths.bottom(), rr - l, widths.bottom()));
    if (widths.right())
        p->drawRect(QRectF(rr - widths.right(), t, widths.right(), b - t));
    if (widths.left())
        p->drawRect(QRectF(l, t, widths.left(), b - t));
    if (widths.top())
        p->drawRect(QRectF(l, t, rr - l, widths.top()));
    p->restore();
}

// A box with round corners and a 1 px border, drawn as a style sheet draws
// one: the fill inside the border's middle line, then the straight parts of
// the border and each corner as two 45 degree arcs.
void RoundBox(QPainter* p, const QRect& r, const QBrush& fill, const QColor& border, int radius) {
    // The radius is clamped to half the smaller side: 8 in a 15×15 box becomes 7, which turns the
    // box into a circle.
    radius = std::min({radius, r.width() / 2, r.height() / 2});
    // For radius 7, each arc's box is 13 px.
    const qreal d = 2 * radius - 1; // each arc's box, inside the 1 px line
    const QRectF box(r);
    p->save();
    p->setRenderHint(QPainter::Antialiasing);

    QPainterPath path;
    // The fill path runs clockwise along the middle of the 1 px border (the 0.5 offsets), so the
    // border drawn afterwards blends over the fill's edge.
    qreal y = box.y() + 0.5;
    path.moveTo(box.x() + radius, y);
    path.lineTo(box.right() - radius, y);
    qreal x = box.right() - 0.5;
    path.arcTo(x - 2 * radius + 1, y, d, d, 90, -90);
    path.lineTo(x, box.bottom() - radius);
    y = box.bottom() - 0.5;
    path.arcTo(x - 2 * radius + 1, y - 2 * radius + 1, d, d, 0, -90);
    path.lineTo(box.x() + radius, y);
    x = box.left() + 0.5;
    path.arcTo(x, box.bottom() - 2 * radius + 0.5, d, d, 270, -90);
    path.lineTo(x, box.top() + radius);
    path.arcTo(x, box.top() + 0.5, d, d, 180, -90);
    path.closeSubpath();
    p->fillPath(path, fill);

    // The pen draws only the arcs; the straight parts are filled rectangles, like Box's strips.
    QPen pen(border, 1, Qt::SolidLine, Qt::SquareCap);
    p->setBrush(Qt::NoBrush);
    const qreal l = box.x(), t = box.y(), rr = box.x() + box.width(), b = box.y() + box.height();
    // Fills a straight strip with no pen, then restores the pen for the arcs drawn after it.
    const auto edge = [&](qreal x1, qreal y1, qreal x2, qreal y2) {
        p->setPen(Qt::NoPen);
        p->setBrush(border);
        p->drawRect(QRectF(x1, y1, x2 - x1, y2 - y1));
        p->setBrush(Qt::NoBrush);
        p->setPen(pen);
    };
    // Bottom, right, left, top, as the sheet paints them.
    edge(l + radius, b - 1, rr - radius, b);
    // Each corner is split into two 45° arcs, each drawn together with the edge it joins. Angles
    // are in 1/16 degree: -90*16 starts at the bottom, and a negative sweep runs clockwise.
    p->drawArc(QRectF(l + 0.5, b - 2 * radius + 0.5, d, d), -90 * 16, -45 * 16);
    p->drawArc(QRectF(rr - 2 * radius + 0.5, b - 2 * radius + 0.5, d, d), -90 * 16, 45 * 16);
    edge(rr - 1, t + radius, rr, b - radius);
    p->drawArc(QRectF(rr - 2 * radius + 0.5, t + 0.5, d, d), 45 * 16, -45 * 16);
    p->drawArc(QRectF(rr - 2 * radius + 0.5, b - 2 * radius + 0.5, d, d), 315 * 16, 45 * 16);
    edge(l, t + radius, l + 1, b - radius);
    p->drawArc(QRectF(l + 0.5, t + 0.5, d, d), 135 * 16, 45 * 16);
    p->drawArc(QRectF(l + 0.5, b - 2 * radius + 0.5, d, d), 180 * 16, 45 * 16);
    edge(l + radius, t, rr - radius, t + 1);
    p->drawArc(QRectF(l + 0.5, t + 0.5, d, d), 135 * 16, -45 * 16);
    p->drawArc(QRectF(rr - 2 * radius + 0.5, t + 0.5, d, d), 45 * 16, 45 * 16);
    p->restore();
}

void Picture(QPainter* p, const QRect& area, const QString& name,
             QSize size = QSize(kArrow, kArrow)) {
    // Each icon is loaded from the resources once, on first use by name, and reused on every later
    // paint.
    static QHash<QString, QIcon> cache;
    auto it = cache.find(name);
    if (it == cache.end())
        it = cache.insert(name, QIcon(QStringLiteral(":/styles/icons/%1.png").arg(name)));
    // Centres a picture of `size` (8×8 by default) in `area`.
    const QRect target = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, area);
    it->paint(p, target);
}

bool Enabled(const QStyleOption* o) {
    return o->state & QStyle::State_Enabled;
}
bool Hover(const QStyleOption* o) {
    // A disabled control never shows hover, since hover requires the enabled state.
    return (o->state & QStyle::State_MouseOver) && Enabled(o);
}

// A text field's frame in its state.
void FieldBox(QPainter* p, const QStyleOption* o, const QRect& r, bool listBox, bool editable) {
    QColor fill = kWhite;
    QColor border = kFieldBorder;
    // A drop-down box the user cannot type into looks like a push button; one they can type into
    // looks like a text field.
    if (listBox && !editable) {
        fill = kButtonFill;
        border = kButtonBorder;
        if (!Enabled(o)) {
            fill = kDisabledFill;
            border = kDisabledBorder;
        } else if (Hover(o)) {
            fill = kHoverFill;
            border = kAccent;
        }
    } else if (!Enabled(o)) {
        fill = kFieldDisabledFill;
        border = kDisabledBorder;
    } else if (o->state & QStyle::State_HasFocus) {
        border = kAccent;
    } else if (Hover(o)) {
        border = kFieldHoverBorder;
    }
    Box(p, r, fill, border);
}

struct ScrollColours {
    QColor groove, handle, handleHover, handlePressed, button, buttonHover;
    // The colour part of the arrow icon names, as in "arrow-up-404040".
    const char* arrow;
};

ScrollColours ScrollColoursOf(const QWidget* w) {
    if (w && InHelp(w))
        return {kHelpYellow,
                QColor(0xB4, 0xB4, 0xA0),
                QColor(0x80, 0x80, 0x70),
                QColor(0x80, 0x80, 0x70),
                kHelpYellow,
                kHelpYellow,
                "808080"};
    return {kWindow,
            QColor(0xCD, 0xCD, 0xCD),
            QColor(0xA6, 0xA6, 0xA6),
            QColor(0x60, 0x60, 0x60),
            kWindow,
            kHoverFill,
            "404040"};
}

} // namespace

// QProxyStyle takes ownership of the Fusion style it wraps.
BuiltInStyle::BuiltInStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {
    setObjectName(QStringLiteral("BuiltInStyle"));
}

QPalette BuiltInStyle::standardPalette() const {
    // The plain style's colours where the look sets none (pictures drawn in
    // the palette's mid tone, for one).
    QPalette p = baseStyle()->standardPalette();
    // Active and inactive groups get identical colours; the disabled group differs only in its
    // text colours.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool off = group == QPalette::Disabled;
        const QColor text = off ? kDisabledText : kText;
        p.setColor(group, QPalette::Window, kWindow);
        // Views get the window's colour as their base; polish turns text areas and drop-down lists
        // white one widget at a time.
        p.setColor(group, QPalette::Base, kWindow);
        p.setColor(group, QPalette::Button, kWindow);
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::Highlight, kAccent);
        p.setColor(group, QPalette::HighlightedText, kWhite);
        p.setColor(group, QPalette::ToolTipBase, kWhite);
        p.setColor(group, QPalette::ToolTipText, kText);
        // Shades of lines and bevels from the window's colour.
        p.setColor(group, QPalette::Light, kWindow.lighter(115));
        p.setColor(group, QPalette::Midlight, kWindow.lighter(107));
        p.setColor(group, QPalette::Dark, kWindow.darker(150));
        p.setColor(group, QPalette::Shadow, kWindow.darker(300));
    }
    return p;
}

void BuiltInStyle::polish(QWidget* w) {
    // The base style polishes first, so the changes below are applied on top of its own.
    QProxyStyle::polish(w);
    // Fields show their state under the pointer.
    if (qobject_cast<QLineEdit*>(w) || IsTextArea(w) || qobject_cast<QAbstractButton*>(w) ||
        qobject_cast<QTabBar*>(w) || qobject_cast<QScrollBar*>(w) || qobject_cast<QComboBox*>(w) ||
        qobject_cast<QAbstractSpinBox*>(w))
        w->setAttribute(Qt::WA_Hover, true);
    // The widget's own minimum is recorded only on the first polish, so a repeated polish does not
    // overwrite it with the look's minimum, and unpolish can restore it.
    if (qobject_cast<QPushButton*>(w) && !w->property(kOwnMinimum).isValid()) {
        w->setProperty(kOwnMinimum, w->minimumSize());
        w->setMinimumHeight(kButtonMinHeight);
        if (InMessageBox(w))
            w->setMinimumWidth(kMessageButtonMinWidth);
    }
    // Text areas and the lists of drop-down boxes are white; other views keep
    // the window's colour. The help pages have their own.
    const bool white =
        (IsTextArea(w) && !InHelp(w)) ||
        (qobject_cast<QAbstractItemView*>(w) && w->window()->inherits("QComboBoxPrivateContainer"));
    // The mark keeps a repeated polish from rewriting the palette and tells unpolish to reset it.
    if (white && !w->property(kOwnPalette).toBool()) {
        QPalette p = w->palette();
        for (auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            p.setColor(g, QPalette::Base, kWhite);
        w->setPalette(p);
        w->setProperty(kOwnPalette, true);
    }
    // The drop-down list's frame paints its white, under the smoothed
    // border, so that at fractional scales the list does not cover the
    // border's blend.
    if (IsDropDownList(w) && !w->property(kOwnViewport).toBool()) {
        // IsDropDownList has already checked the type with qobject_cast. The viewport stops
        // filling its background, so the white comes from the frame painted in CE_ShapedFrame.
        static_cast<QAbstractItemView*>(w)->viewport()->setAutoFillBackground(false);
        w->setProperty(kOwnViewport, true);
    }
}

void BuiltInStyle::unpolish(QWidget* w) {
    // Restores the minimum size recorded by polish and clears the mark.
    if (const QVariant own = w->property(kOwnMinimum); own.isValid()) {
        w->setProperty(kOwnMinimum, QVariant());
        w->setMinimumSize(own.toSize());
    }
    if (w->property(kOwnPalette).toBool()) {
        w->setProperty(kOwnPalette, QVariant());
        // Resets to a default-constructed palette, dropping the white base set by polish.
        w->setPalette(QPalette());
    }
    if (w->property(kOwnViewport).toBool()) {
        w->setProperty(kOwnViewport, QVariant());
        if (auto* view = qobject_cast<QAbstractItemView*>(w))
            view->viewport()->setAutoFillBackground(true);
    }
    // The base style unpolishes last, the reverse of the order in polish.
    QProxyStyle::unpolish(w);
}

int BuiltInStyle::pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const {
    switch (m) {
    // With no margins or shifts, a pressed button's text stays put and no extra room is reserved
    // for a default-button indicator.
    case PM_ButtonMargin:
    case PM_ButtonShiftHorizontal:
    case PM_ButtonShiftVertical:
    case PM_ButtonDefaultIndicator:
        return 0;
    // One pixel matches the 1 px border drawn by Box; frames in the help page are not drawn, so
    // they take no room.
    case PM_DefaultFrameWidth:
        if (w && InHelp(w))
            return 0;
        return 1;
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        // 15 px: the indicator together with its border.
        return kIndicator + 2;
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
        return kIndicatorSpacing;
    case PM_ScrollBarExtent:
        return kScrollExtent;
    case PM_ScrollBarSliderMin:
        return kHandleMin;
    case PM_ScrollView_ScrollBarSpacing:
        return 0;
    case PM_TabBarTabHSpace:
    case PM_TabBarTabVSpace:
    case PM_TabBarTabShiftHorizontal:
    case PM_TabBarTabShiftVertical:
    case PM_TabBarBaseOverlap:
        return 0;
    case PM_ToolTipLabelFrameWidth:
        // A 1 px border plus 4 px of padding around the tool tip's text.
        return 1 + 4;
    case PM_MenuButtonIndicator:
        // Tool buttons reserve no room for a menu arrow; other widgets get the base style's value.
        if (qobject_cast<const QToolButton*>(w))
            return 0;
        break;
    case PM_ToolBarItemSpacing:
        return 0;
    default:
        break;
    }
    return QProxyStyle::pixelMetric(m, o, w);
}

int BuiltInStyle::styleHint(StyleHint h, const QStyleOption* o, const QWidget* w,
                            QStyleHintReturn* r) const {
    switch (h) {
    case SH_ComboBox_Popup:
        return 0; // the list drops below the box
    case SH_ComboBox_PopupFrameStyle:
        return QFrame::NoFrame;
    default:
        break;
    }
    return QProxyStyle::styleHint(h, o, w, r);
}

QSize BuiltInStyle::sizeFromContents(ContentsType type, const QStyleOption* o, const QSize& csz,
                                     const QWidget* w) const {
    switch (type) {
    // An inner edit adds nothing, since its spin or drop-down box adds the frame once. Other
    // fields add a 1 px border with 2 px of side padding and 1 px top and bottom: +6 wide, +4
    // high, matching SE_LineEditContents.
    case CT_LineEdit:
        if (IsInnerEdit(w))
            return csz;
        return csz + QSize(2 * (1 + 2), 2 * (1 + 1));
    case CT_SpinBox:
        // the step buttons with their border and margin, then padding 2 left and border
        return csz + QSize(kStepWidth + 2, 0) + QSize(1 + 2 + 0 + 1, 1 + 1 + 1 + 1);
    case CT_ComboBox:
        // Adds the 16 px arrow column with 2 px, the 1 px borders, 3 px of left padding and a
        // further 16 px: 39 px in all.
        return csz + QSize(kDropDownWidth + 2, 0) + QSize(1 + 3 + 16 + 1, 1 + 1 + 1 + 1);
    case CT_PushButton: {
        // A 40×15 text inside a message box becomes 60×15, then 86×21 after 12 px of padding and a
        // 1 px border on each side.
        QSize s = csz.expandedTo(QSize(InMessageBox(w) ? 60 : 0, 15));
        return s + QSize(2 * (12 + 1), 2 * (2 + 1));
    }
    case CT_ToolButton:
        // Each side gets 3 px more: a 2 px padding and a 1 px border, plus 3 px in all.
        return csz + QSize(3, 3) + QSize(2 * (2 + 1), 2 * (2 + 1));
    case CT_CheckBox:
    case CT_RadioButton:
        // Room for the 15 px indicator and 5 px of spacing before the text; the height is never
        // below the indicator's.
        return QSize(csz.width() + kIndicator + 2 + kIndicatorSpacing,
                     std::max(csz.height(), kIndicator + 2));
    case CT_TabBarTab: {
        int icon = 0;
        // A tab with an icon gets 12 px more for it.
        if (auto* tab = qstyleoption_cast<const QStyleOptionTab*>(o); tab && !tab->icon.isNull())
            icon = 6 + 4 + 2;
        // padding 4 10, border 1 (the current tab 2 at the top, the others a
        // margin of 1 there), margin -1 at the right
        return csz + QSize(icon, 0) + QSize(10 + 10 + 1 + 1 - 1, 4 + 4 + 2 + 1);
    }
    case CT_GroupBox:
        // border 1, padding-top 7 and margin-top 7 around the title line
        return csz + QSize(1 + 1, 7 + 7 + 1 + 1);
    case CT_ScrollBar:
        return csz;
    case CT_ItemViewItem:
        // Entries of a drop-down list are at least 17 px tall and 8 px wider, leaving the 4 px
        // inset on each side used when a selected entry is drawn.
        if (w && w->window()->inherits("QComboBoxPrivateContainer")) {
            QSize s = QProxyStyle::sizeFromContents(type, o, csz, w);
            s = s.expandedTo(QSize(0, 17));
            return s + QSize(8, 0);
        }
        break;
    default:
        break;
    }
    return QProxyStyle::sizeFromContents(type, o, csz, w);
}

QRect BuiltInStyle::subElementRect(SubElement e, const QStyleOption* o, const QWidget* w) const {
    const QRect r = o->rect;
    switch (e) {
    case SE_PushButtonContents:
    case SE_PushButtonFocusRect:
        // 12 px of padding plus the 1 px border at the sides, and 2 plus 1 at top and bottom,
        // matching CT_PushButton.
        return r.adjusted(13, 3, -13, -3);
    case SE_LineEditContents:
        if (IsInnerEdit(w))
            return r;
        // The same border and padding that CT_LineEdit adds to the size.
        return r.adjusted(3, 2, -3, -2);
    case SE_FrameContents:
    case SE_ShapedFrameContents:
        // The checks go from the most specific case to the least: help page, text area, drop-down
        // list, tool tip; anything else goes to the base style.
        if (w && InHelp(w))
            return r.adjusted(2, 1, -2, -1);
        if (IsTextArea(w))
            return r.adjusted(3, 2, -3, -2);
        if (IsDropDownList(w))
            return r.adjusted(1, 1, -1, -1);
        if (w && w->inherits("QTipLabel"))
            return r.adjusted(2, 1, -2, -1);
        break;
    case SE_TabWidgetTabPane:
    case SE_TabWidgetTabContents:
        if (auto* f = qstyleoption_cast<const QStyleOptionTabWidgetFrame*>(o);
            f && f->shape == QTabBar::RoundedNorth) {
            // Below the tabs, moved 1 px up under the current tab's foot.
            const int bar = f->tabBarSize.height();
            // With a 24 px tab bar, the pane starts 23 px down, so its top border runs under the
            // current tab's foot.
            const QRect pane(r.left(), r.top() + bar - 1, r.width(), r.height() - bar + 1);
            // The contents sit 1 px inside the pane's border.
            return e == SE_TabWidgetTabPane ? pane : pane.adjusted(1, 1, -1, -1);
        }
        break;
    case SE_CheckBoxIndicator:
    case SE_RadioButtonIndicator: {
        // Centred, the odd pixel below, as the look's sheet placed it.
        const int side = kIndicator + 2;
        // In a 20 px row the indicator starts (20 - 15 + 1) / 2 = 3 px down, leaving 2 px below
        // it.
        return visualRect(o->direction, r,
                          QRect(r.left(), r.top() + (r.height() - side + 1) / 2, side, side));
    }
    case SE_CheckBoxContents:
    case SE_RadioButtonContents: {
        const int skip = kIndicator + 2 + kIndicatorSpacing;
        // The text starts 20 px in: the 15 px indicator plus 5 px of spacing; visualRect mirrors
        // this for right-to-left layouts.
        return visualRect(o->direction, r, r.adjusted(skip, 0, 0, 0));
    }
    case SE_CheckBoxFocusRect:
    case SE_RadioButtonFocusRect:
    case SE_RadioButtonClickRect:
        // The focus and click areas cover the whole control.
        return r;
    default:
        break;
    }
    return QProxyStyle::subElementRect(e, o, w);
}

QRect BuiltInStyle::subControlRect(ComplexControl cc, const QStyleOptionComplex* o, SubControl sc,
                                   const QWidget* w) const {
    const QRect r = o->rect;
    switch (cc) {
    case CC_SpinBox: {
        // Each step button takes half the height. At height 21, the up button covers rows 0–9 and
        // the down button rows 11–20.
        const int half = r.height() / 2;
        switch (sc) {
        case SC_SpinBoxFrame:
            return r;
        case SC_SpinBoxEditField:
            // A 3 px left border and padding, a 2 px top, and the 17 px step column and 1 px
            // border taken from the width: an 80 px box gives a 59 px edit field.
            return QRect(r.left() + 3, r.top() + 2, r.width() - 3 - 1 - (kStepWidth + 2),
                         r.height() - 4);
        case SC_SpinBoxUp:
            // The 17 px step column ends at the box's right edge.
            return QRect(r.right() - kStepWidth - 1, r.top(), kStepWidth + 2, half);
        case SC_SpinBoxDown:
            return QRect(r.right() - kStepWidth - 1, r.top() + r.height() - half, kStepWidth + 2,
                         half);
        default:
            break;
        }
        break;
    }
    case CC_ComboBox:
        switch (sc) {
        case SC_ComboBoxFrame:
            return r;
        case SC_ComboBoxEditField:
            // Leaves 33 px on the right: the 16 px arrow column and 17 px more.
            return r.adjusted(4, 2, -17 - kDropDownWidth, -2);
        case SC_ComboBoxArrow:
            return QRect(r.right() - kDropDownWidth + 1, r.top(), kDropDownWidth, r.height());
        default:
            break;
        }
        break;
    case CC_GroupBox: {
        auto* gb = qstyleoption_cast<const QStyleOptionGroupBox*>(o);
        switch (sc) {
        case SC_GroupBoxFrame:
            // The frame starts 7 px down, so its top line runs through the middle of the title
            // drawn from the top; the contents begin 15 px down and 1 px in from the sides.
            return r.adjusted(0, 7, 0, 0);
        case SC_GroupBoxContents:
            return r.adjusted(1, 7 + 1 + 7, -1, -1);
        case SC_GroupBoxLabel:
        case SC_GroupBoxCheckBox: {
            if (!gb)
                break;
            // The title's text, 7 px in from the left and 3 px of padding.
            const int tw = o->fontMetrics.horizontalAdvance(gb->text);
            const int th = o->fontMetrics.height();
            return visualRect(o->direction, r, QRect(r.left() + 7 + 3, r.top(), tw, th));
        }
        default:
            break;
        }
        break;
    }
    case CC_ToolButton:
        if (sc == SC_ToolButton)
            return r;
        break;
    case CC_ScrollBar:
        if (auto* sb = qstyleoption_cast<const QStyleOptionSlider*>(o)) {
            const bool horizontal = sb->orientation == Qt::Horizontal;
            // The groove lies between the two arrow buttons at the bar's ends.
            const QRect groove = horizontal ? r.adjusted(kScrollExtent, 0, -kScrollExtent, 0)
                                            : r.adjusted(0, kScrollExtent, 0, -kScrollExtent);
            switch (sc) {
            case SC_ScrollBarGroove:
                return groove;
            case SC_ScrollBarAddLine:
                return horizontal ? QRect(r.right() - kScrollExtent + 1, r.top(), kScrollExtent,
                                          r.height())
                                  : QRect(r.left(), r.bottom() - kScrollExtent + 1, r.width(),
                                          kScrollExtent);
            case SC_ScrollBarSubLine:
                return horizontal ? QRect(r.left(), r.top(), kScrollExtent, r.height())
                                  : QRect(r.left(), r.top(), r.width(), kScrollExtent);
            case SC_ScrollBarSlider:
            case SC_ScrollBarAddPage:
            case SC_ScrollBarSubPage: {
                const int maxlen = horizontal ? groove.width() : groove.height();
                int len = maxlen;
                // The handle's length is pageStep / (range + pageStep) of the groove. A 200 px
                // groove with range 100 and pageStep 100 gives 100 px. Lengths under 24 px, or
                // ranges over INT_MAX / 2, get 24 px, never more than the groove. When maximum
                // equals minimum, the handle fills the groove.
                if (sb->maximum != sb->minimum) {
                    const uint range = sb->maximum - sb->minimum;
                    len = int((qint64(sb->pageStep) * maxlen) / (range + sb->pageStep));
                    if (len < kHandleMin || range > INT_MAX / 2)
                        len = kHandleMin;
                    len = std::min(len, maxlen);
                }
                // sliderPositionFromValue spreads the position over the groove length minus the
                // handle length, so the handle never runs past the groove's end.
                const int start =
                    (horizontal ? groove.left() : groove.top()) +
                    sliderPositionFromValue(sb->minimum, sb->maximum, sb->sliderPosition,
                                            maxlen - len, sb->upsideDown);
                const QRect s = horizontal ? QRect(start, groove.top(), len, groove.height())
                                           : QRect(groove.left(), start, groove.width(), len);
                if (sc == SC_ScrollBarSlider)
                    return s;
                // The sub page runs from the groove's start to the handle, and the add page from
                // the handle's end to the groove's end.
                if (sc == SC_ScrollBarSubPage)
                    return QRect(groove.topLeft(), horizontal ? s.bottomLeft() : s.topRight());
                return QRect(horizontal ? s.topRight() : s.bottomLeft(), groove.bottomRight());
            }
            default:
                break;
            }
        }
        break;
    default:
        break;
    }
    return QProxyStyle::subControlRect(cc, o, sc, w);
}

QStyle::SubControl BuiltInStyle::hitTestComplexControl(ComplexControl cc,
                                                       const QStyleOptionComplex* o,
                                                       const QPoint& pos, const QWidget* w) const {
    switch (cc) {
    case CC_ScrollBar:
    case CC_SpinBox:
    case CC_ComboBox:
    case CC_ToolButton:
    case CC_GroupBox: {
        // The first sub-control whose rectangle holds the point.
        SubControl found = SC_None;
        // Sub-controls are tried in bit order and the first whose rectangle holds the point wins.
        // A hit on the scroll bar's groove does not stop the loop, so a later sub-control that
        // also holds the point replaces it.
        for (uint bit = 1; bit <= 0x200; bit <<= 1) {
            const auto sc = SubControl(bit);
            if (!(o->subControls & sc))
                continue;
            if (subControlRect(cc, o, sc, w).contains(pos)) {
                found = sc;
                if (cc != CC_ScrollBar || sc != SC_ScrollBarGroove)
                    break;
            }
        }
        // If nothing matches, the base style decides.
        if (found != SC_None)
            return found;
        break;
    }
    default:
        break;
    }
    return QProxyStyle::hitTestComplexControl(cc, o, pos, w);
}

void BuiltInStyle::drawPrimitive(PrimitiveElement pe, const QStyleOption* o, QPainter* p,
                                 const QWidget* w) const {
    switch (pe) {
    case PE_PanelLineEdit:
        // An inner edit draws no panel; its spin or drop-down box has already drawn the field.
        if (IsInnerEdit(w))
            return;
        FieldBox(p, o, o->rect, false, true);
        return;
    // Nothing is drawn here, since PE_PanelLineEdit already drew the field's border.
    case PE_FrameLineEdit:
        return;
    case PE_Frame:
    case PE_FrameMenu:
        if (w && InHelp(w))
            return;
        if (IsTextArea(w)) {
            FieldBox(p, o, o->rect, false, true);
            return;
        }
        // Inside a drop-down popup only the border is drawn; CE_ShapedFrame paints the white.
        if (w && w->window()->inherits("QComboBoxPrivateContainer")) {
            Box(p, o->rect, Qt::NoBrush, kFieldBorder);
            return;
        }
        break;
    case PE_PanelTipLabel:
        Box(p, o->rect, kWhite, QColor(0x76, 0x76, 0x76));
        return;
    case PE_FrameGroupBox:
        Box(p, o->rect, Qt::NoBrush, QColor(0xD5, 0xD5, 0xD5));
        return;
    case PE_FrameTabWidget:
        Box(p, o->rect, kWindow, QColor(0xD9, 0xD9, 0xD9));
        // The page covers what of the smoothed border reaches into it.
        p->fillRect(o->rect.adjusted(1, 1, -1, -1), kWindow);
        return;
    case PE_FrameTabBarBase:
        // Tab bars get no base line; the pane's border and the current tab's foot form it.
        return;
    case PE_PanelButtonCommand: {
        QColor fill = kButtonFill, border = kButtonBorder;
        auto* b = qstyleoption_cast<const QStyleOptionButton*>(o);
        // States are tested by priority: disabled, then pressed or checked, then hovered, then
        // default button.
        if (!Enabled(o)) {
            fill = kDisabledFill;
            border = kDisabledBorder;
        } else if (o->state & (State_Sunken | State_On)) {
            fill = kPressedFill;
            border = kPressedBorder;
        } else if (Hover(o)) {
            fill = kHoverFill;
            border = kAccent;
        } else if (b && (b->features & QStyleOptionButton::DefaultButton)) {
            border = kAccent;
        }
        Box(p, o->rect, fill, border);
        return;
    }
    case PE_IndicatorCheckBox:
    case PE_IndicatorRadioButton: {
        const bool on = o->state & State_On;
        QColor fill = kWhite, border = kFieldHoverBorder;
        if (!Enabled(o)) {
            fill = kFieldDisabledFill;
            border = kDisabledBorder;
        } else if (Hover(o) && !(pe == PE_IndicatorCheckBox && on)) {
            // A ticked box keeps its dark border under the pointer.
            border = kAccent;
        }
        if (pe == PE_IndicatorCheckBox) {
            Box(p, o->rect, fill, border);
            // The 12×12 tick sits inside the 1 px border.
            if (on)
                Picture(p, o->rect.adjusted(1, 1, -1, -1),
                        Enabled(o) ? QStringLiteral("check-202020")
                                   : QStringLiteral("check-a0a0a0"),
                        QSize(12, 12));
            return;
        }
        if (on) {
            const QColor dot = Enabled(o) ? QColor(0x20, 0x20, 0x20) : kDisabledText;
            // In bounding-box coordinates, the dot is solid out to half the radius, then blends
            // into the fill by 0.56. A 15 px box gets a dot about 7.5 px across.
            QRadialGradient g(0.5, 0.5, 0.5, 0.5, 0.5);
            g.setCoordinateMode(QGradient::ObjectBoundingMode);
            g.setColorAt(0, dot);
            g.setColorAt(0.5, dot);
            g.setColorAt(0.56, fill);
            g.setColorAt(1, fill);
            // A radius of 7 on a 15 px box makes the indicator a full circle.
            RoundBox(p, o->rect, g, border, kIndicator / 2 + 1);
        } else {
            RoundBox(p, o->rect, fill, border, kIndicator / 2 + 1);
        }
        return;
    }
    case PE_PanelScrollAreaCorner:
        p->fillRect(o->rect, w && InHelp(w) ? kHelpYellow : kWindow);
        return;
    case PE_FrameFocusRect:
        if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w) ||
            qobject_cast<const QPushButton*>(w))
            break;
        break;
    case PE_PanelItemViewItem:
        // Inside a drop-down popup, only a selected entry gets a fill; other entries show the
        // white painted by the frame.
        if (w && w->window()->inherits("QComboBoxPrivateContainer")) {
            if (o->state & State_Selected)
                p->fillRect(o->rect, kAccent);
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(pe, o, p, w);
}

void BuiltInStyle::drawControl(ControlElement ce, const QStyleOption* o, QPainter* p,
                               const QWidget* w) const {
    switch (ce) {
    case CE_PushButtonBevel:
        // The bevel reuses the command panel, so both draw the same states.
        drawPrimitive(PE_PanelButtonCommand, o, p, w);
        return;
    case CE_PushButtonLabel:
        if (auto* b = qstyleoption_cast<const QStyleOptionButton*>(o)) {
            QStyleOptionButton copy(*b);
            // Centred in the padded box, but not clipped by it: the ink of
            // the first and last letters may reach into the padding.
            copy.rect = subElementRect(SE_PushButtonContents, b, w).adjusted(-12, -2, 12, 2);
            copy.palette.setColor(QPalette::ButtonText, Enabled(o) ? kText : kDisabledText);
            QCommonStyle::drawControl(ce, &copy, p, w);
            return;
        }
        break;
    case CE_TabBarTabShape:
        if (auto* tab = qstyleoption_cast<const QStyleOptionTab*>(o)) {
            const bool selected = tab->state & State_Selected;
            // One pixel wider, so neighbouring tabs share a border line.
            QRect r = tab->rect.adjusted(0, 0, 1, 0); // margin-right -1
            const QColor line(0xD9, 0xD9, 0xD9);
            if (selected) {
                // Bottom in the page's colour, the sides full height, then
                // the 2 px accent line mitred into them, as a sheet joins
                // borders of different colours.
                p->fillRect(r, kWindow);
                const qreal left = r.left(), right = r.left() + r.width(), top = r.top(),
                            bottom = r.top() + r.height();
                p->save();
                p->setRenderHint(QPainter::Antialiasing);
                p->setPen(Qt::NoPen);
                p->setBrush(kWindow);
                p->drawRect(QRectF(left, bottom - 1, right - left, 1));
                p->setBrush(line);
                p->drawRect(QRectF(right - 1, top, 1, bottom - top));
                p->drawRect(QRectF(left, top, 1, bottom - top));
                p->setBrush(kAccent);
                // A 2 px trapezoid across the top whose lower corners are inset 1 px, meeting the
                // side lines diagonally.
                const QPointF accent[] = {
                    {left, top}, {left + 1, top + 2}, {right - 1, top + 2}, {right, top}};
                p->drawConvexPolygon(accent, 4);
                p->restore();
            } else {
                // Tabs that are not current start 1 px lower, so the current tab stands above
                // them.
                r.setTop(r.top() + 1);
                Box(p, r, Hover(o) ? kHoverFill : QColor(0xE5, 0xE5, 0xE5), line);
            }
            return;
        }
        break;
    case CE_TabBarTabLabel:
        if (auto* tab = qstyleoption_cast<const QStyleOptionTab*>(o)) {
            QStyleOptionTab copy(*tab);
            const bool selected = tab->state & State_Selected;
            // Insets the label by the tab's border and padding: 11 px at the left, 6 at the top,
            // 10 at the right and 5 at the bottom.
            copy.rect = tab->rect.adjusted(1 + 10, (selected ? 2 : 2) + 4, -(1 + 10 - 1), -(1 + 4));
            copy.palette.setColor(QPalette::WindowText, Enabled(o) ? kText : kDisabledText);
            QCommonStyle::drawControl(ce, &copy, p, w);
            return;
        }
        break;
    case CE_ComboBoxLabel:
        // The text starts right at the padding, as with the look's sheet.
        if (auto* cb = qstyleoption_cast<const QStyleOptionComboBox*>(o);
            cb && cb->currentIcon.isNull()) {
            // An editable box's text is drawn by its line edit, and an empty one has nothing to
            // draw, so in both cases this draws nothing.
            if (!cb->currentText.isEmpty() && !cb->editable) {
                const QRect edit = subControlRect(CC_ComboBox, cb, SC_ComboBoxEditField, w);
                p->save();
                // The clip keeps long text out of the arrow column.
                p->setClipRect(edit);
                drawItemText(p, edit, visualAlignment(cb->direction, cb->textAlignment),
                             cb->palette, Enabled(o), cb->currentText, QPalette::Text);
                p->restore();
            }
            return;
        }
        break;
    case CE_CheckBox:
    case CE_RadioButton:
        // Laid out by this style's rectangles: the base style would place
        // a check box's text 1 px nearer its box than a radio button's.
        if (auto* b = qstyleoption_cast<const QStyleOptionButton*>(o)) {
            const bool radio = ce == CE_RadioButton;
            QStyleOptionButton part(*b);
            part.rect =
                subElementRect(radio ? SE_RadioButtonIndicator : SE_CheckBoxIndicator, b, w);
            // The indicator and the label are drawn in the rectangles given by subElementRect, so
            // the painting matches the hit areas and sizes.
            drawPrimitive(radio ? PE_IndicatorRadioButton : PE_IndicatorCheckBox, &part, p, w);
            part.rect = subElementRect(radio ? SE_RadioButtonContents : SE_CheckBoxContents, b, w);
            drawControl(radio ? CE_RadioButtonLabel : CE_CheckBoxLabel, &part, p, w);
            if (b->state & State_HasFocus) {
                QStyleOptionFocusRect focus;
                // Only the plain QStyleOption fields are copied over: state, palette, direction
                // and font metrics.
                focus.QStyleOption::operator=(*b);
                focus.rect =
                    subElementRect(radio ? SE_RadioButtonFocusRect : SE_CheckBoxFocusRect, b, w);
                drawPrimitive(PE_FrameFocusRect, &focus, p, w);
            }
            return;
        }
        break;
    case CE_ItemViewItem:
        // A drop-down list has no focus frame; its current entry shows its
        // text past the padding.
        if (IsDropDownList(w)) {
            if (auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(o)) {
                QStyleOptionViewItem plain(*item);
                plain.state &= ~State_HasFocus;
                if (o->state & State_Selected) {
                    p->fillRect(o->rect, kAccent);
                    // The selected entry's text moves 4 px in at each side, inside the 8 px that
                    // sizeFromContents added.
                    plain.rect.adjust(4, 0, -4, 0);
                }
                QProxyStyle::drawControl(ce, &plain, p, w);
                return;
            }
        }
        break;
    case CE_ShapedFrame:
        // The list has no frame of its own kind, only the look's border.
        if (IsDropDownList(w)) {
            // Paints the list's white together with its border, which polish left to the frame by
            // turning off the viewport's fill.
            Box(p, o->rect, kWhite, kFieldBorder);
            return;
        }
        // The help page is pale yellow to its edges.
        if (w && IsHelpBrowser(w)) {
            p->fillRect(o->rect, kHelpYellow);
            return;
        }
        // Lines take their shades from the colour they are drawn on.
        if (auto* f = qstyleoption_cast<const QStyleOptionFrame*>(o);
            f && (f->frameShape == QFrame::HLine || f->frameShape == QFrame::VLine)) {
            QStyleOptionFrame line(*f);
            // The shades are recomputed from the widget's own window colour, as standardPalette
            // does from kWindow.
            const QColor ground = line.palette.color(QPalette::Window);
            line.palette.setColor(QPalette::Light, ground.lighter(115));
            line.palette.setColor(QPalette::Midlight, ground.lighter(107));
            line.palette.setColor(QPalette::Dark, ground.darker(150));
            line.palette.setColor(QPalette::Shadow, ground.darker(300));
            QProxyStyle::drawControl(ce, &line, p, w);
            return;
        }
        break;
    case CE_ScrollBarAddLine:
    case CE_ScrollBarSubLine:
    case CE_ScrollBarAddPage:
    case CE_ScrollBarSubPage:
    case CE_ScrollBarSlider:
        return; // drawn whole with the bar
    default:
        break;
    }
    QProxyStyle::drawControl(ce, o, p, w);
}

QPixmap BuiltInStyle::generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap,
                                          const QStyleOption* option) const {
    // Greyed pictures take their shades from the plain style's colours, as
    // they did under the look's sheet.
    if (mode == QIcon::Disabled && option) {
        // Only the palette is swapped; the rest of the option stays as given.
        QStyleOption plain(*option);
        plain.palette = baseStyle()->standardPalette();
        return QProxyStyle::generatedIconPixmap(mode, pixmap, &plain);
    }
    return QProxyStyle::generatedIconPixmap(mode, pixmap, option);
}

void BuiltInStyle::drawComplexControl(ComplexControl cc, const QStyleOptionComplex* o, QPainter* p,
                                      const QWidget* w) const {
    switch (cc) {
    case CC_SpinBox:
        if (auto* sb = qstyleoption_cast<const QStyleOptionSpinBox*>(o)) {
            // The field is drawn first, then each step button over its right side.
            FieldBox(p, o, o->rect, false, true);
            for (auto sc : {SC_SpinBoxUp, SC_SpinBoxDown}) {
                if (!(sb->subControls & sc))
                    continue;
                const bool up = sc == SC_SpinBoxUp;
                QRect r = subControlRect(cc, o, sc, w);
                // margins 1 0 at the top button's top right, 1 0 at the bottom's bottom right
                r = up ? r.adjusted(0, 1, -1, 0) : r.adjusted(0, 0, -1, -1);
                QColor fill(0xF3, 0xF3, 0xF3);
                // activeSubControls tells which button the pointer is on or is pressing, so only
                // that one changes colour.
                if (Enabled(o) && (sb->activeSubControls & sc)) {
                    if (sb->state & State_Sunken)
                        fill = kPressedFill;
                    else if (sb->state & State_MouseOver)
                        fill = kHoverFill;
                }
                // Only a left border, which separates the button from the edit field.
                Box(p, r, fill, QColor(0xDA, 0xDA, 0xDA), QMargins(1, 0, 0, 0));
                // An arrow is greyed when the box cannot step that way, for example at its maximum
                // for the up arrow.
                const bool on =
                    Enabled(o) && (sb->stepEnabled & (up ? QAbstractSpinBox::StepUpEnabled
                                                         : QAbstractSpinBox::StepDownEnabled));
                Picture(p, r.adjusted(1, 0, 0, 0),
                        QStringLiteral("arrow-%1-%2")
                            .arg(up ? "up" : "down", on ? "404040" : "a0a0a0"));
            }
            return;
        }
        break;
    case CC_ComboBox:
        if (auto* cb = qstyleoption_cast<const QStyleOptionComboBox*>(o)) {
            FieldBox(p, o, o->rect, true, cb->editable);
            Picture(p, subControlRect(cc, o, SC_ComboBoxArrow, w),
                    Enabled(o) ? QStringLiteral("arrow-down-404040")
                               : QStringLiteral("arrow-down-a0a0a0"));
            return;
        }
        break;
    case CC_GroupBox:
        if (auto* gb = qstyleoption_cast<const QStyleOptionGroupBox*>(o)) {
            // Painted in room for the title and a space, its padding kept
            // clear of the frame line, as the look's sheet painted it.
            QRect title = subControlRect(cc, o, SC_GroupBoxLabel, w);
            // The title is at least as wide as its text plus a space.
            title.setWidth(std::max(
                title.width(),
                o->fontMetrics.size(Qt::TextShowMnemonic, gb->text + QLatin1Char(' ')).width()));
            p->save();
            if (!gb->text.isEmpty())
                p->setClipRegion(QRegion(o->rect) - title.adjusted(-3, 0, 3, 0));
            QStyleOptionGroupBox frame(*gb);
            frame.rect = subControlRect(cc, o, SC_GroupBoxFrame, w);
            drawPrimitive(PE_FrameGroupBox, &frame, p, w);
            p->restore();
            if (!gb->text.isEmpty()) {
                int flags = Qt::TextShowMnemonic | Qt::AlignCenter;
                // Mnemonic underlines are hidden when the style says not to show shortcuts.
                if (!styleHint(SH_UnderlineShortcut, o, w))
                    flags |= Qt::TextHideMnemonic;
                QPalette palette = gb->palette;
                palette.setColor(QPalette::WindowText, Enabled(o) ? kText : kDisabledText);
                drawItemText(p, title, flags, palette, Enabled(o), gb->text, QPalette::WindowText);
            }
            return;
        }
        break;
    case CC_ToolButton:
        if (auto* tb = qstyleoption_cast<const QStyleOptionToolButton*>(o)) {
            const bool strip = w && OnHelpStrip(w);
            QBrush fill = Qt::NoBrush;
            QColor border;
            // Pressed and checked show so even while the button is off; on
            // the help strip only pressing shows.
            const State down = strip ? State_Sunken : State_Sunken | State_On;
            if (o->state & down) {
                fill = strip ? QColor(0xF5, 0xE0, 0x7A) : kPressedFill;
                border = strip ? QColor(0x80, 0x6E, 0x28) : kPressedBorder;
            } else if (Hover(o)) {
                fill = strip ? QColor(0xFF, 0xF2, 0xA8) : kHoverFill;
                border = strip ? QColor(0xA0, 0x8C, 0x3C) : kAccent;
            }
            Box(p, o->rect, fill, border);
            QStyleOptionToolButton label(*tb);
            label.rect = o->rect.adjusted(3, 3, -3, -3);
            // The label's pressed and checked states are cleared, so only the box drawn above
            // shows them.
            label.state &= ~(State_Sunken | State_On);
            label.palette.setColor(QPalette::ButtonText, Enabled(o) ? kText : kDisabledText);
            drawControl(CE_ToolButtonLabel, &label, p, w);
            return;
        }
        break;
    case CC_ScrollBar:
        if (auto* sb = qstyleoption_cast<const QStyleOptionSlider*>(o)) {
            // Help pages get their own colours for the groove, handle and arrows.
            const ScrollColours c = ScrollColoursOf(w);
            const bool horizontal = sb->orientation == Qt::Horizontal;
            p->fillRect(subControlRect(cc, o, SC_ScrollBarGroove, w), c.groove);
            QRect handle = subControlRect(cc, o, SC_ScrollBarSlider, w);
            // The handle is thinned by kHandleInset on each long side and stays full length.
            handle = horizontal ? handle.adjusted(0, kHandleInset, 0, -kHandleInset)
                                : handle.adjusted(kHandleInset, 0, -kHandleInset, 0);
            QColor hc = c.handle;
            if (sb->activeSubControls & SC_ScrollBarSlider) {
                if (sb->state & State_Sunken)
                    hc = c.handlePressed;
                else if (sb->state & State_MouseOver)
                    hc = c.handleHover;
            }
            if (sb->maximum != sb->minimum || true)
                p->fillRect(handle, hc);
            // Icon names are built from the direction and the colour, as in "arrow-down-404040".
            const char* add = horizontal ? "right" : "down";
            const char* sub = horizontal ? "left" : "up";
            for (auto sc : {SC_ScrollBarAddLine, SC_ScrollBarSubLine}) {
                const QRect r = subControlRect(cc, o, sc, w);
                // A button shows hover only when it is the active sub-control and the pointer is
                // over the bar.
                const bool hover = (sb->activeSubControls & sc) && (sb->state & State_MouseOver);
                p->fillRect(r, hover ? c.buttonHover : c.button);
                Picture(p, r,
                        QStringLiteral("arrow-%1-%2")
                            .arg(QLatin1String(sc == SC_ScrollBarAddLine ? add : sub),
                                 QLatin1String(c.arrow)));
            }
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawComplexControl(cc, o, p, w);
}
