#pragma once

#include <QElapsedTimer>
#include <QTimer>

namespace zintari {

class Engine;

/// Steps the engine in real time, and tells it when its window is minimised.
class FrameLoop : public QObject
{
public:
    explicit FrameLoop(Engine& engine);

private:
    void Step();
    void SetInBackground(bool inBackground);

    Engine& _engine;
    QTimer _timer;
    QElapsedTimer _sinceLastStep;
    qint64 _lastWallTime = 0;
};

} // namespace zintari
