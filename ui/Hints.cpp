#include "ui/Hints.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int kWrapWidth = 400;
// Long enough to read any hint; the tip goes when the pointer leaves.
constexpr int kShowTimeMs = 24 * 60 * 60 * 1000;

// Whether a hint, without its line ends, is wider than the wrap width in the
// tip's font.
bool Wraps(const QString& body) {
    QTextDocument probe;
    probe.setDefaultFont(QToolTip::font());
    probe.setDocumentMargin(0);
    probe.setHtml(body);
    return probe.idealWidth() > kWrapWidth;
}

QString WithoutLineEnds(QString hint) {
    hint.remove(QLatin1Char('\r'));
    hint.remove(QLatin1Char('\n'));
    return hint;
}

// Qt word-wraps every rich-text tip, and for a short one it tries half and a
// quarter of its usual width first, so a one-line hint came out in three
// narrow lines. A hint that fits the wrap width keeps its own lines.
void KeepLinesOfShortHint(const QString& hint) {
    if (Wraps(WithoutLineEnds(hint)))
        return;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* tip = qobject_cast<QLabel*>(w);
        if (!tip || !tip->inherits("QTipLabel") || !tip->isVisible() || !tip->wordWrap())
            continue;
        tip->setWordWrap(false);
        tip->resize(tip->sizeHint());
        // Grown wider than Qt placed it for: keep it on the screen.
        if (const QScreen* screen = tip->screen()) {
            const QRect room = screen->availableGeometry();
            if (tip->geometry().right() > room.right())
                tip->move(std::max(room.left(), room.right() + 1 - tip->width()), tip->y());
        }
    }
}

class HintFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        // Without a hint of its own the event travels on to the parent.
        if (widget->toolTip().isEmpty())
            return false;
        // In the size of the window's texts, not the desktop's tip font.
        if (QToolTip::font() != widget->window()->font())
            QToolTip::setFont(widget->window()->font());
        auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(help->globalPos(), HintHtml(widget->toolTip()), widget, QRect(),
                           kShowTimeMs);
        KeepLinesOfShortHint(widget->toolTip());
        return true;
    }
};

} // namespace

QString HintHtml(const QString& hint) {
    QString body = WithoutLineEnds(hint);
    if (Wraps(body)) {
        // A fixed-width cell is the one width rule Qt's rich text obeys.
        body = QStringLiteral("<table width=\"%1\" cellspacing=\"0\" cellpadding=\"0\"><tr><td>")
                   .arg(kWrapWidth) +
               body + QStringLiteral("</td></tr></table>");
    }
    // <qt> makes the tip rich text even when the hint holds no tag.
    return QStringLiteral("<qt>") + body + QStringLiteral("</qt>");
}

void RestoreHintLineEnds(QWidget* root) {
    static const QRegularExpression bareLineFeed(QStringLiteral("(?<!\r)\n"));
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        QString hint = widget->toolTip();
        if (hint.contains(QLatin1Char('\n')))
            widget->setToolTip(hint.replace(bareLineFeed, QStringLiteral("\r\n")));
    }
}

void InstallHints() {
    // Owned by the application; gone with it.
    static QPointer<HintFilter> filter;
    if (filter)
        return;
    filter = new HintFilter(qApp);
    qApp->installEventFilter(filter);
}
