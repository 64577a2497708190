#pragma once

#include <QColor>
#include <QStringList>

namespace zintari {

/// A notification that the device is to post by itself. A null text means none.
struct LocalNotification
{
    int id = 0;
    qint64 delayMs = 0;
    QString title{};
    QString message{};
    QColor color = Qt::black;
    bool sound = true;
    bool vibrate = true;
    bool lights = true;
    QString largeIcon{};
    QString soundName{};
    QString channel{};
    QString channelDescription{};
    QStringList actions{};
};

/// The device's keeper of notifications that are due later.
class LocalScheduler
{
public:
    virtual ~LocalScheduler() = default;

    /// Takes the place of a pending notification with the same id.
    virtual void Schedule(const LocalNotification& notification) = 0;
    /// Harmless for an id that is not pending.
    virtual void Cancel(int id) = 0;
    virtual void DeleteAllChannels() = 0;
};

} // namespace zintari
