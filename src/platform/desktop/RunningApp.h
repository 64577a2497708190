#pragma once

#include <QLocalServer>
#include <QPointer>
#include <QWindow>

namespace zintari {

/// The line by which a second start on the same data folder asks the app that holds it to bring its
/// window to the front: a local socket in the data folder, which only the player can use.
class RunningApp
{
public:
    /// Listens for a second start; call it once the data folder is held. What fails to listen is
    /// told on standard error, and the app goes on without.
    explicit RunningApp(const QString& dataDir);
    Q_DISABLE_COPY_MOVE(RunningApp)
    ~RunningApp() = default;

    /// The window that a second start brings to the front.
    void setWindow(QWindow* window) { _window = window; }

    /// Asks the app that holds the data folder to show its window; true once it said it did.
    static bool AskToShowItself(const QString& dataDir);

private:
    void Answer();

    QLocalServer _server;
    QPointer<QWindow> _window;
};

} // namespace zintari
