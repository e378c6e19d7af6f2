// Paints the application icon and the image-list icons as PNG files.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cstdio>

namespace {

// Every icon starts from a square, fully transparent premultiplied ARGB image, so whatever is not
// painted stays see-through in the saved PNG.
QImage Blank(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Eight dark red arrows of unequal length and thickness from one point.
QImage AppIcon(int size) {
    QImage image = Blank(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling maps the 256-unit design grid onto the requested size, so all coordinates below stay
    // in grid units; at 16 px one unit is 16/256 = 0.0625 px.
    p.scale(size / 256.0, size / 256.0);
    p.setPen(Qt::NoPen);

    struct Arrow {
        double angle, length, width;
    };
    // Angles in degrees, clockwise from east; length and shaft width in units of a 256 grid.
    const Arrow arrows[] = {{-8, 118, 20},  {38, 92, 13},  {92, 112, 17},  {133, 84, 11},
                            {178, 116, 19}, {222, 96, 14}, {268, 120, 21}, {312, 88, 12}};
    const QPointF centre(128, 128);
    // At 16 px this is 256/16·1.3 = 20.8 units, wider than every listed shaft, so all eight arrows
    // are drawn equally thick there; at 256 px it is 1.3 and the listed widths apply.
    const double minWidth = 256.0 / size * 1.3; // keeps the shafts visible at 16 px
    for (const Arrow& a : arrows) {
        const double w = qMax(a.width, minWidth);
        // Head width and length are fixed multiples of the shaft width: a 20-unit shaft gets a
        // head 52 units wide and 48 long.
        const double head = w * 2.6;
        const double headLength = w * 2.4;
        QPainterPath path;
        // The arrow is built along the positive x axis from the origin, shaft up to length −
        // headLength and then the head to the tip at (length, 0); translate and rotate then place
        // it at the centre at its angle.
        path.moveTo(0, -w / 2);
        path.lineTo(a.length - headLength, -w / 2);
        path.lineTo(a.length - headLength, -head / 2);
        path.lineTo(a.length, 0);
        path.lineTo(a.length - headLength, head / 2);
        path.lineTo(a.length - headLength, w / 2);
        path.lineTo(0, w / 2);
        path.closeSubpath();
        // save and restore keep one arrow's translation and rotation from adding to the next
        // arrow's.
        p.save();
        p.translate(centre);
        p.rotate(a.angle);
        // The gradient runs across the arrow in its rotated frame, so every arrow is shaded from
        // one long edge to the other whatever its direction.
        QLinearGradient shade(0, -head / 2, 0, head / 2);
        shade.setColorAt(0, QColor(0xa0, 0x18, 0x18));
        shade.setColorAt(0.5, QColor(0x80, 0x00, 0x00));
        shade.setColorAt(1, QColor(0x60, 0x00, 0x00));
        p.setBrush(shade);
        p.drawPath(path);
        p.restore();
    }
    // The disc of radius 17 units covers the point where all shafts meet.
    p.setBrush(QColor(0x80, 0x00, 0x00));
    p.drawEllipse(centre, 17, 17);
    return image;
}

QColor Green() {
    return QColor(0x2e, 0x9e, 0x2e);
}
QColor DarkGreen() {
    return QColor(0x14, 0x5c, 0x14);
}

// Callers pass the top and bottom of the shape they fill, so the gradient spans exactly that shape
// from its first colour to Green().
QBrush GreenShade(double top, double bottom) {
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, QColor(0x7c, 0xd8, 0x6a));
    g.setColorAt(1, Green());
    return g;
}

// Builds a right-pointing arrow; translating by 16 and scaling x by −1 maps x to 16 − x, so the
// left arrow is its mirror image.
QImage ArrowIcon(bool left) {
    QImage image = Blank(16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (left) {
        p.translate(16, 0);
        p.scale(-1, 1);
    }
    QPainterPath path;
    // Half-pixel coordinates centre the 1 px outline on pixel centres: a stroke along x = 1.5
    // covers exactly the column from 1.0 to 2.0 and stays sharp.
    path.moveTo(1.5, 5.5);
    path.lineTo(8.0, 5.5);
    path.lineTo(8.0, 1.5);
    path.lineTo(14.5, 8.0);
    path.lineTo(8.0, 14.5);
    path.lineTo(8.0, 10.5);
    path.lineTo(1.5, 10.5);
    path.closeSubpath();
    p.setPen(QPen(DarkGreen(), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(GreenShade(1.5, 14.5));
    p.drawPath(path);
    return image;
}

QImage HouseIcon() {
    QImage image = Blank(16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPen outline(DarkGreen(), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QPainterPath walls;
    walls.addRect(QRectF(3.5, 7.5, 9, 7));
    p.setPen(outline);
    p.setBrush(GreenShade(7.5, 14.5));
    p.drawPath(walls);
    // The roof is a filled band: the outer edge rises from the left eave to the ridge at (8, 1.3)
    // and falls to the right, then an inner edge returns through (8, 3.4), leaving a chevron over
    // the wall tops.
    QPainterPath roof;
    roof.moveTo(0.8, 8.2);
    roof.lineTo(8, 1.3);
    roof.lineTo(15.2, 8.2);
    roof.lineTo(13.2, 8.2);
    roof.lineTo(8, 3.4);
    roof.lineTo(2.8, 8.2);
    roof.closeSubpath();
    p.setBrush(DarkGreen());
    p.drawPath(roof);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf4, 0xf0, 0xd8));
    p.drawRect(QRectF(6.5, 10, 3, 4.5));
    return image;
}

// A shield in four quarters, blue and yellow crosswise.
QImage ShieldIcon() {
    QImage image = Blank(16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shield;
    shield.moveTo(1.5, 1.5);
    shield.lineTo(14.5, 1.5);
    shield.lineTo(14.5, 7.5);
    shield.cubicTo(14.5, 11.5, 11, 13.5, 8, 15);
    shield.cubicTo(5, 13.5, 1.5, 11.5, 1.5, 7.5);
    shield.closeSubpath();
    const QColor blue(0x1f, 0x4f, 0xb4), yellow(0xf2, 0xc4, 0x1b);
    // Clipping to the shield lets the four 8×8 quarters be filled as plain squares with only their
    // inner parts showing; clipping is turned off before the outline so its stroke, half outside
    // the path, is not cut.
    p.setClipPath(shield);
    p.fillRect(QRectF(0, 0, 8, 8), blue);
    p.fillRect(QRectF(8, 0, 8, 8), yellow);
    p.fillRect(QRectF(0, 8, 8, 8), yellow);
    p.fillRect(QRectF(8, 8, 8, 8), blue);
    p.setClipping(false);
    p.setPen(QPen(QColor(0x22, 0x2a, 0x44), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shield);
    return image;
}

// A dark grey eye, 26 px.
QImage EyeIcon() {
    QImage image = Blank(26);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor grey(0x40, 0x40, 0x40);
    QPainterPath lids;
    lids.moveTo(1.5, 13);
    lids.cubicTo(6, 5, 20, 5, 24.5, 13);
    lids.cubicTo(20, 21, 6, 21, 1.5, 13);
    lids.closeSubpath();
    p.setPen(QPen(grey, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(lids);
    // The gradient is centred at (12, 12), up and left of the iris centre (13, 13), so its centre
    // colour sits off-centre; the small white disc drawn last at (11.4, 11.4) is a highlight.
    QRadialGradient iris(QPointF(12, 12), 5.5);
    iris.setColorAt(0, QColor(0x80, 0x80, 0x80));
    iris.setColorAt(1, grey);
    p.setPen(Qt::NoPen);
    p.setBrush(iris);
    p.drawEllipse(QPointF(13, 13), 5, 5);
    p.setBrush(QColor(0x10, 0x10, 0x10));
    p.drawEllipse(QPointF(13, 13), 2.2, 2.2);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(11.4, 11.4), 1.1, 1.1);
    return image;
}

// A pair of scales, the balance page's tab.
QImage BalanceIcon() {
    QImage image = Blank(16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0x80, 0x00, 0x00);
    p.setPen(QPen(ink, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(8, 2), QPointF(8, 13.5));     // post
    p.drawLine(QPointF(5, 14.5), QPointF(11, 14.5)); // foot
    p.drawLine(QPointF(2, 4), QPointF(14, 4));       // beam
    p.setPen(QPen(ink, 0.9));
    // Pans hang at x = 3.5 and 12.5 under the beam from 2 to 14: two cords run from (x, 4) down to
    // x ± 2 at y = 9, and each pan is a straight rim 5.6 wide closed by a curve below it.
    for (const double x : {3.5, 12.5}) {
        p.drawLine(QPointF(x, 4), QPointF(x - 2, 9));
        p.drawLine(QPointF(x, 4), QPointF(x + 2, 9));
        QPainterPath pan;
        pan.moveTo(x - 2.8, 9);
        pan.lineTo(x + 2.8, 9);
        pan.cubicTo(x + 2.2, 11.5, x - 2.2, 11.5, x - 2.8, 9);
        p.setBrush(QColor(0xf2, 0xc4, 0x1b));
        p.drawPath(pan);
    }
    p.setBrush(ink);
    p.setPen(Qt::NoPen);
    // The pen is off, so the knob on top of the post is filled only.
    p.drawEllipse(QPointF(8, 2.2), 1.2, 1.2);
    return image;
}

// Failures are reported on standard error and returned, so main goes on with the remaining files.
bool Save(const QImage& image, const QDir& dir, const QString& name) {
    const QString path = dir.filePath(name);
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // With no argument the files go to the current directory; the directory is not created here.
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    bool ok = true;
    // The same nine sizes and app%1.png names that ApplicationIcon.cpp reads from its resources;
    // ok &= keeps trying every file, and any failure gives exit code 1.
    for (int size : {16, 24, 32, 48, 64, 72, 96, 128, 256})
        ok &= Save(AppIcon(size), dir, QStringLiteral("app%1.png").arg(size));
    ok &= Save(ArrowIcon(true), dir, QStringLiteral("back.png"));
    ok &= Save(ArrowIcon(false), dir, QStringLiteral("forward.png"));
    ok &= Save(HouseIcon(), dir, QStringLiteral("home.png"));
    ok &= Save(ShieldIcon(), dir, QStringLiteral("shield.png"));
    // EyeIcon is drawn at 26 px; BalancePage loads this file as the explanation button's icon and
    // shows it at 20×20.
    ok &= Save(EyeIcon(), dir, QStringLiteral("visible48.png"));
    ok &= Save(BalanceIcon(), dir, QStringLiteral("balance.png"));
    return ok ? 0 : 1;
}
