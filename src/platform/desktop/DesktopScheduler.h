#pragma once

#include "platform/LocalScheduler.h"
#include "platform/Notices.h"

#include <QDBusConnection>
#include <QMap>
#include <QTimer>

namespace zintari {

/// Keeps the pending reminders in a file and delivers each when it is due, through the desktop's
/// notification service or else as a notice in the window. What falls due while the app is closed is
/// dropped. It has a timer of its own, because the engine is not stepped while the window is minimised.
class DesktopScheduler final : public LocalScheduler
{
public:
    DesktopScheduler(const QString& dataDir, const QDBusConnection& bus, Notices& notices);

    void Schedule(const LocalNotification& notification) override;
    void Cancel(int id) override;
    /// A desktop has no channels.
    void DeleteAllChannels() override {}

private:
    struct Reminder
    {
        /// Milliseconds since the epoch.
        qint64 due = 0;
        QString title;
        QString message;
        bool sound = true;
    };

    void Load();
    void Save() const;
    void WaitForNext();
    void DeliverDue();
    void Deliver(const Reminder& reminder);

    QString _filePath;
    QDBusConnection _bus;
    Notices& _notices;
    QMap<int, Reminder> _pending;
    QTimer _timer;
};

} // namespace zintari
