// One keystroke in a trunk-line field, from the key press until the window
// has done all the key causes (every frame painted, every timer run),
// counted by callgrind:
//   valgrind --tool=callgrind --callgrind-out-file=OUT keystroke [LINES]
// The window starts in a fresh settings folder with the first-start network
// (two lines) or with a network of LINES lines. A digit typed at the end of
// the line's length and deleted again warms the caches up; then the same two
// keystrokes are counted, each in two dumps: "digit key" (the key's
// handlers, up to the return of the key press) and "digit events" (all that
// follows until the window is still, a second of waiting included, which
// costs a few thousand instructions); then the same for "backspace", in
// OUT.1 to OUT.4. It prints the frames and paint events of each keystroke.

#include "ui/Unit1.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#if defined(BENCH_HAVE_CALLGRIND)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name) (void)(name)
#endif

namespace {

// Counts the frames of top-level windows: a frame has been painted and
// flushed once a window's update request (or its exposure) is delivered.
class FrameCountingApplication : public QApplication {
public:
    using QApplication::QApplication;
    int frames = 0;
    int paints = 0;        // paint events of widgets
    int windowLayouts = 0; // layout requests that reached a window

    bool notify(QObject* receiver, QEvent* event) override {
        const QEvent::Type type = event->type();
        const bool window = receiver->isWidgetType() && static_cast<QWidget*>(receiver)->isWindow();
        paints += type == QEvent::Paint;
        windowLayouts += type == QEvent::LayoutRequest && window;
        const bool frame = (type == QEvent::UpdateRequest && window) ||
                           (type == QEvent::Expose && receiver->isWindowType());
        const bool result = QApplication::notify(receiver, event);
        frames += frame;
        return result;
    }
};

FrameCountingApplication* App() {
    return static_cast<FrameCountingApplication*>(QCoreApplication::instance());
}

// Returns once a whole second has passed without a frame and nothing posted
// is waiting: the window has drawn all it had to draw.
void Still() {
    QTimer second;
    second.setSingleShot(true);
    bool passed = false;
    QObject::connect(&second, &QTimer::timeout, [&passed] { passed = true; });
    for (;;) {
        const int frames = App()->frames;
        passed = false;
        second.start(1000);
        while (!passed)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents();
        if (App()->frames == frames)
            return;
    }
}

void WriteNetwork(const QString& path, int lines) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        std::exit(2);
    file.write("[NETWORK]\nTrunkLine=1\nBranchLine=2\n");
    for (int id = 1; id <= lines; ++id)
        file.write(QStringLiteral("[LINE_%1]\nName=Линия %1\nKind=%2\n")
                       .arg(id)
                       .arg(id % 2 ? "Trunk" : "Branches")
                       .toUtf8());
}

// The dumps of one keystroke; callgrind keeps the names it is given, so they
// are literals.
struct Counted {
    const char* name;
    const char* keyDump;
    const char* eventsDump;
};
constexpr Counted kDigit{"digit", "digit key", "digit events"};
constexpr Counted kBackspace{"backspace", "backspace key", "backspace events"};

// One keystroke: the key press, every frame it causes, the key release.
void Keystroke(QWidget* field, Qt::Key key, const Counted& what, bool counted) {
    FrameCountingApplication* app = App();
    const int frames = app->frames, paints = app->paints, layouts = app->windowLayouts;
    if (counted)
        CALLGRIND_ZERO_STATS;
    QTest::keyPress(field, key);
    if (counted)
        CALLGRIND_DUMP_STATS_AT(what.keyDump);
    Still();
    if (counted)
        CALLGRIND_DUMP_STATS_AT(what.eventsDump);
    QTest::keyRelease(field, key);
    Still();
    std::printf("%s%s: %d frames, %d paint events, %d layout requests of the window\n",
                counted ? "" : "warm-up ", what.name, app->frames - frames, app->paints - paints,
                app->windowLayouts - layouts);
}

} // namespace

int main(int argc, char** argv) {
    FrameCountingApplication app(argc, argv);
    const int lines = argc > 1 ? std::atoi(argv[1]) : 2;
    // A blinking cursor would paint frames of its own.
    QApplication::setCursorFlashTime(0);

    QTemporaryDir dir;
    if (lines > 2)
        WriteNetwork(dir.filePath(QStringLiteral("бримсота.ini")), lines);
    TForm1 form(dir.path());
    form.show();
    form.activateWindow();
    auto* field = form.findChild<QWidget*>(QStringLiteral("sSpinEdit6"));
    if (!field)
        return 2;
    field->setFocus();
    QTest::keyClick(field, Qt::Key_End);
    Still();

    Keystroke(field, Qt::Key_1, kDigit, false);
    Keystroke(field, Qt::Key_Backspace, kBackspace, false);
    Keystroke(field, Qt::Key_1, kDigit, true);
    Keystroke(field, Qt::Key_Backspace, kBackspace, true);
    return 0;
}
