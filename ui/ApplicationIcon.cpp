/*
 * Gives the program a QIcon whose engine reads the application PNGs from resources only when a
 * picture or a size is first needed. Size lists come from a fixed table without reading any file.
 * Painting, pixmaps and size queries all go through Decoded(), which on first use fills one
 * ordinary QIcon with all nine resource files and then forwards each request to it.
 */
#include "ui/ApplicationIcon.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QList>
#include <QPainter>

#include <array>
#include <memory>

namespace {

// The nine sizes drawn for the icon: availableSizes reports them without decoding, and Decoded
// adds one resource file per size.
constexpr std::array kSizes{16, 24, 32, 48, 64, 72, 96, 128, 256};

// Stands in for the icon Qt makes of the files, which it builds at the first
// request that needs a picture.
class ApplicationIconEngine : public QIconEngine {
public:
    ApplicationIconEngine() = default;
    ApplicationIconEngine(const ApplicationIconEngine&) = default;

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const QPaintDevice* device = painter->device();
        // Without a paint device the application's pixel ratio is used, so the pixmap matches the
        // screen rather than being drawn at ratio 1.
        const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, Decoded().pixmap(rect.size(), ratio, mode, state));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Decoded().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return Decoded().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Decoded().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int size : kSizes)
            sizes.append(QSize(size, size));
        return sizes;
    }
    QIconEngine* clone() const override { return new ApplicationIconEngine(*this); }
    QString key() const override { return QStringLiteral("ApplicationIconEngine"); }
    // Reports a non-empty icon without decoding anything.
    bool isNull() override { return false; }

private:
    QIcon& Decoded() {
        if (!decoded_) {
            decoded_ = std::make_shared<QIcon>();
            for (int size : kSizes)
                decoded_->addFile(QStringLiteral(":/icons/app%1.png").arg(size), QSize(size, size));
        }
        return *decoded_;
    }

    // A copy made before the first decode holds an empty pointer, so it decodes its own icon on
    // first use.
    std::shared_ptr<QIcon> decoded_; // shared by the copies Qt makes
};

} // namespace

QIcon ApplicationIcon() {
    return QIcon(new ApplicationIconEngine);
}
