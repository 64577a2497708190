/*
 * Holds reminders by id with their absolute due times, mirrors them to a JSON file on each change,
 * and shows each one once its time has come. One single-shot timer drives delivery: a timeout
 * takes out what is due, saves, delivers and arms the timer again for the earliest reminder left.
 * Delivery goes over D-Bus without blocking, and falls back to a notice in the window.
 */
#include "platform/desktop/DesktopScheduler.h"

#include "BuildSettings.h"
#include "engine/OwnFile.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace zintari {

namespace {

constexpr QLatin1String NOTIFICATION_SERVICE{"org.freedesktop.Notifications"};
constexpr QLatin1String NOTIFICATION_PATH{"/org/freedesktop/Notifications"};
constexpr QLatin1String DESKTOP_ENTRY{"zintari"};
constexpr uint REPLACES_NOTHING = 0;
constexpr int DEFAULT_EXPIRY = -1;

// A timer stands still while the machine sleeps, so the wall clock is read at least this often.
constexpr qint64 LONGEST_WAIT_MS = 15'000;

} // namespace

DesktopScheduler::DesktopScheduler(const QString& dataDir, const QDBusConnection& bus, Notices& notices)
    : _filePath(QDir(dataDir).filePath("reminders.json")), _bus(bus), _notices(notices)
{
    _timer.setSingleShot(true);
    _timer.callOnTimeout([this] { DeliverDue(); });
    Load();
    WaitForNext();
}

void DesktopScheduler::Schedule(const LocalNotification& notification)
{
    // The delay becomes a wall-clock time here, so the reminder keeps its moment across a restart.
    // An id that is already pending is replaced, not doubled.
    _pending.insert(notification.id, {QDateTime::currentMSecsSinceEpoch() + notification.delayMs,
                                      notification.title, notification.message, notification.sound});
    Save();
    WaitForNext();
}

void DesktopScheduler::Cancel(int id)
{
    // The timer may stay armed for the removed reminder: it then finds nothing due, and waits for
    // the next one or stays stopped.
    if (_pending.remove(id) > 0)
        Save();
}

void DesktopScheduler::Load()
{
    OwnFile::RemoveLeftOvers(_filePath);
    const std::optional<QByteArray> text = OwnFile::Read(_filePath).text;
    if (!text)
        return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (const QJsonValue entry : QJsonDocument::fromJson(*text).array()) {
        // Text that is not valid JSON gives an empty array, and an entry without a due time reads
        // as 0, so neither adds a reminder.
        if (const qint64 due = entry["due"].toInteger(); due > now) {
            _pending.insert(entry["id"].toInt(), {due, entry["title"].toString(), entry["message"].toString(),
                                                  entry["sound"].toBool()});
        }
    }
}

void DesktopScheduler::Save() const
{
    QJsonArray entries;
    for (const auto [id, reminder] : _pending.asKeyValueRange()) {
        entries.append(QJsonObject{{"id", id},
                                   {"due", reminder.due},
                                   {"title", reminder.title},
                                   {"message", reminder.message},
                                   {"sound", reminder.sound}});
    }
    if (!OwnFile::Write(_filePath, QJsonDocument(entries).toJson()))
        qWarning("Cannot save the reminders to %s", qUtf8Printable(_filePath));
}

void DesktopScheduler::WaitForNext()
{
    if (_pending.isEmpty())
        return;
    const qint64 next = std::ranges::min(_pending.values(), {}, &Reminder::due).due;
    // With a reminder 40 s away the timer runs for 15 s, 15 s and then 10 s; one already overdue
    // gives 0 and fires at once. The clamp also keeps the value within an int.
    _timer.start(
        static_cast<int>(std::clamp<qint64>(next - QDateTime::currentMSecsSinceEpoch(), 0, LONGEST_WAIT_MS)));
}

void DesktopScheduler::DeliverDue()
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // By message: after days of sleep the same reminder is due several times over, and once is enough.
    QMap<QString, Reminder> due;
    // The loop walks a copy of the keys, so taking entries out of the map is harmless. Ids ascend,
    // so of equal messages the one with the highest id is shown.
    for (const int id : _pending.keys()) {
        if (_pending[id].due <= now) {
            const Reminder reminder = _pending.take(id);
            due.insert(reminder.message, reminder);
        }
    }
    // Saved before delivery, so that a reminder already shown is no longer in the file.
    if (!due.isEmpty())
        Save();
    for (const Reminder& reminder : due)
        Deliver(reminder);
    WaitForNext();
}

void DesktopScheduler::Deliver(const Reminder& reminder)
{
    if (!_bus.isConnected()) {
        _notices.Post(reminder.message);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(NOTIFICATION_SERVICE, NOTIFICATION_PATH,
                                                       NOTIFICATION_SERVICE, "Notify");
    const QVariantMap hints{{"desktop-entry", DESKTOP_ENTRY}, {"suppress-sound", !reminder.sound}};
    call.setArguments({QString(BuildSettings::PRODUCT_NAME), REPLACES_NOTHING, DESKTOP_ENTRY, reminder.title,
                       reminder.message, QStringList(), hints, DEFAULT_EXPIRY});
    // The timer owns the watcher, so a reply still outstanding when the scheduler is destroyed
    // goes with it and never reaches a dead `this`.
    auto* reply = new QDBusPendingCallWatcher(_bus.asyncCall(call), &_timer);
    QObject::connect(reply, &QDBusPendingCallWatcher::finished, reply, [this, reply, reminder] {
        if (reply->isError())
            _notices.Post(reminder.message);
        reply->deleteLater();
    });
}

} // namespace zintari
