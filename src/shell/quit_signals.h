// Ends the program in order when the system asks it to stop (SIGTERM, SIGINT or SIGHUP: a logout,
// Ctrl+C in the terminal, a closed terminal, a kill). The signal handler only writes the signal's
// number into a pipe; the pipe's reading end is watched by the event loop, which then runs the
// callback like any other event, where it may do what a signal handler must not (remove files, quit).
#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace gusherton {

class MainWindow;

class QuitSignals : public QObject {
    Q_OBJECT

public:
    // Installs the handlers; `onSignal` gets the signal's number. One object at a time. A signal that
    // the program was started with ignored (nohup) stays ignored.
    explicit QuitSignals(std::function<void(int)> onSignal, QObject* parent = nullptr);
    // Puts the handling back as it was.
    ~QuitSignals() override;
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // False when the pipe or a handler could not be set up (the program then ends as the system's
    // default handling ends it).
    bool Installed() const { return installed_; }

private:
    void ReadSignals();

    std::function<void(int)> onSignal_;
    QSocketNotifier* notifier_ = nullptr;
    int readFd_ = -1;
    bool installed_ = false;
};

// The program's answer to those signals: the main window ends at once, removing the county pictures
// and the private folder, and asks nothing (no one may be there to answer).
std::unique_ptr<QuitSignals> EndOnQuitSignals(MainWindow& window);

}  // namespace gusherton
