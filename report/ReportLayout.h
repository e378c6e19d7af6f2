#pragma once

// Lays blocks of a printed document out on pages and paints them: text that
// wraps, table rows, pictures painted as vectors, images. A section is kept
// on one page where it fits on one; where it does not, it flows over pages
// between its blocks, and a heading stays with the block after it. Every
// page ends with its number, "стр. N из M".

#include <QFont>
#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QRectF;

namespace report {

// Sizes in device pixels of the device being painted on.
class Metrics {
public:
    explicit Metrics(QPagedPaintDevice& device);
    QPagedPaintDevice& Device() const { return device_; }
    double Mm(double mm) const { return mm * dotsPerMm_; }
    // The height of `text` in `font`, wrapped at `width`.
    double TextHeight(const QFont& font, const QString& text, double width, int flags) const;

private:
    QPagedPaintDevice& device_;
    double dotsPerMm_;
};

class Block {
public:
    virtual ~Block() = default;
    virtual double Height(const Metrics& m, double width) const = 0;
    virtual void Paint(QPainter& painter, const Metrics& m, const QRectF& area) const = 0;
    // A heading: moves to the next page with the block after it.
    virtual bool KeepWithNext() const { return false; }
};

// A paragraph in one font; wraps at the page width.
class TextBlock : public Block {
public:
    TextBlock(QString text, QFont font, int alignment = Qt::AlignLeft, double spaceAboveMm = 0,
              double spaceBelowMm = 0, bool heading = false);
    double Height(const Metrics& m, double width) const override;
    void Paint(QPainter& painter, const Metrics& m, const QRectF& area) const override;
    bool KeepWithNext() const override { return heading_; }

private:
    QString text_;
    QFont font_;
    int alignment_;
    double above_;
    double below_;
    bool heading_;
};

// One row of a table: cells across the width in the given shares, each
// wrapping within its cell; a thin rule under the row when asked.
class RowBlock : public Block {
public:
    struct Cell {
        QString text;
        double share; // of the width; the shares of a row add up to 1
        int alignment = Qt::AlignLeft;
    };
    RowBlock(std::vector<Cell> cells, QFont font, bool ruleBelow = false);
    double Height(const Metrics& m, double width) const override;
    void Paint(QPainter& painter, const Metrics& m, const QRectF& area) const override;

private:
    std::vector<Cell> cells_;
    QFont font_;
    bool rule_;
};

// A picture painted by a function into its area: vectors stay vectors.
class PaintedBlock : public Block {
public:
    using Painter = std::function<void(QPainter& painter, const QRectF& area)>;
    PaintedBlock(double heightMm, Painter paint);
    double Height(const Metrics& m, double width) const override;
    void Paint(QPainter& painter, const Metrics& m, const QRectF& area) const override;

private:
    double heightMm_;
    Painter paint_;
};

// An image at its size on screen (96 pixels an inch), with a text beside it.
class ImageBlock : public Block {
public:
    ImageBlock(QImage image, QString text, QFont font);
    double Height(const Metrics& m, double width) const override;
    void Paint(QPainter& painter, const Metrics& m, const QRectF& area) const override;

private:
    QSizeF ImageSize(const Metrics& m) const;
    double TextWidth(const Metrics& m, double width) const;
    QImage image_;
    QString text_;
    QFont font_;
};

// Blank room.
class SpaceBlock : public Block {
public:
    explicit SpaceBlock(double mm) : mm_(mm) {}
    double Height(const Metrics& m, double) const override { return m.Mm(mm_); }
    void Paint(QPainter&, const Metrics&, const QRectF&) const override {}

private:
    double mm_;
};

struct Section {
    std::vector<std::unique_ptr<Block>> blocks;

    template <class T, class... Args> T& Add(Args&&... args) {
        blocks.push_back(std::make_unique<T>(std::forward<Args>(args)...));
        return static_cast<T&>(*blocks.back());
    }
};

struct Document {
    std::vector<Section> sections;
    // "стр. %1 из %2" with the page number and the page count.
    std::function<QString(int page, int pages)> pageNumber;
    QFont footerFont;

    Section& NewSection() { return sections.emplace_back(); }
};

// Sets A4 portrait with the document margins.
void SetUpPage(QPagedPaintDevice& device);

// Lays the document out on the device's pages and paints them. Returns the
// number of pages, 0 when the device could not be painted on.
int PaintDocument(const Document& document, QPagedPaintDevice& device);

} // namespace report
