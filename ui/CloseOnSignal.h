#pragma once

// Ends the program the way the user does when the system asks it to stop:
// SIGTERM (logout, shutdown, `kill`), SIGINT (Ctrl+C in a terminal) and
// SIGHUP (the terminal closed) close the application's windows normally, so
// the main window saves its settings before the program exits. A second
// signal of the same kind ends the program at once, should the close hang.
// Where there are no such signals (Windows, where a logout closes the
// windows already) it does nothing.
//
// One instance at a time; the previous signal handlers come back when it is
// destroyed.

#include <QObject>

#include <memory>

class QSocketNotifier;

class CloseOnSignal : public QObject {
    Q_OBJECT

public:
    explicit CloseOnSignal(QObject* parent = nullptr);
    ~CloseOnSignal() override;

    // A signal has arrived. Windows not yet shown when it arrived were not
    // closed; whoever shows the main window closes it instead.
    bool Received() const { return received_; }

signals:
    // After the visible windows have been closed.
    void closed(int signalNumber);

private:
    void onSignal();

    std::unique_ptr<QSocketNotifier> notifier_;
    bool received_ = false;
};
