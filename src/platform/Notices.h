#pragma once

#include <QMetaMethod>
#include <QObject>
#include <QStringList>

#include <utility>

namespace zintari {

/// Short passing messages to the player from services that have no window of their own.
class Notices : public QObject
{
    Q_OBJECT

public:
    /// Kept until someone listens, when nobody does yet.
    void Post(const QString& text)
    {
        if (isSignalConnected(QMetaMethod::fromSignal(&Notices::OnPosted)))
            emit OnPosted(text);
        else
            _waiting.append(text);
    }

    /// What was posted before anyone listened.
    QStringList TakeWaiting() { return std::exchange(_waiting, {}); }

signals:
    void OnPosted(const QString& text);

private:
    QStringList _waiting;
};

} // namespace zintari
