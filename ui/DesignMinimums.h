#pragma once

// The form gives many widgets a minimum size: their design size. Qt takes an
// explicit minimum in place of what the contents need, so a wider font, a
// larger font setting or a longer translation would squeeze texts below
// their size and cut them. DesignMinimums keeps each such minimum at the
// larger of the design size and the contents' own minimum, and gives a
// word-wrapped label the height its lines need at its width. It follows the
// window as fonts, styles and texts change, widgets added later included.
// A dimension whose minimum equals its maximum stays fixed.

#include <QFont>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>

class QStackedWidget;
class QWidget;

class DesignMinimums : public QObject {
    Q_OBJECT
public:
    explicit DesignMinimums(QWidget* window); // a child of window

    // Takes the minimums the form set as the design sizes, before anything
    // changes them; the fitting can wait until the texts are final.
    void recordDesigns();
    void update(); // brings every minimum up to date now
    void settle(); // and every layout of the window, before it is drawn

    // The minimum the form set for a widget of a managed window (0 in a
    // dimension it does not manage); empty for a widget not seen yet.
    static QSize DesignOf(const QWidget* w);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSize designOf(QWidget* w); // recorded when first seen
    int titleWidth(const QWidget* w);
    QSize boxMinimumHint(const QWidget* w); // invalid for other widgets
    bool fitPages(QStackedWidget* stack, const QSet<const QWidget*>& refreshed);

    struct Title {
        QString text;
        QFont font;
        int width = -1;      // the width the box needs for its title
        QSize layoutMinimum; // and the box's minimum hint with this layout minimum
        QSize minimumHint;
    };

    QWidget* window_;
    // The minimum the form set, per widget seen; 0 in a dimension not managed.
    QHash<const QWidget*, QSize> designs_;
    QHash<const QWidget*, Title> titles_;
    // The width a hidden page's height was found for.
    QHash<const QWidget*, int> pageWidths_;
    bool updating_ = false;
    int changes_ = 0; // passes that changed a minimum
};
