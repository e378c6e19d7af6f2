// Linked into a start-up program of the benchmark: the process ends the
// moment its first window has painted its first frame, so that a run counts
// the start-up alone. _exit skips the teardown, which no user waits for.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

namespace {

class FirstFrame : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The window is painted whole on its first exposure; the zero timer
        // runs once that paint has been flushed.
        if (!ending_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            ending_ = true;
            QTimer::singleShot(0, [] { _exit(0); });
        }
        return false;
    }

private:
    bool ending_ = false;
};

void InstallFirstFrameExit() {
    QCoreApplication::instance()->installEventFilter(new FirstFrame(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFirstFrameExit)
