/*
 * Checks when and where DesktopScheduler delivers a reminder: as a Notify call over D-Bus where a
 * notification service answers, or as a text through Notices where there is none. The fixture can
 * run a private dbus-daemon for this and gathers the posted texts in a list. Timers, calls and
 * signals all need Qt's event loop, so a test that expects a delivery waits with qWaitFor. The
 * last three tests turn on the data folder, through which a later scheduler takes up what an
 * earlier one left.
 */
#include "platform/desktop/DesktopScheduler.h"

#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <gmock/gmock.h>

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace zintari {

namespace {

/// Stands in for the desktop's notification service.
class NotificationService : public QDBusVirtualObject
{
public:
    QString introspect(const QString& /*path*/) const override { return {}; }

    // Returning true tells Qt that the message was handled; on false it would send an error reply
    // of its own. The reply carries one unsigned number, the type in which Notify returns a
    // notification's id.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        calls.append(message);
        return connection.send(message.createReply(uint{1}));
    }

    QList<QDBusMessage> calls;
};

class DesktopReminders : public testing::Test
{
protected:
    DesktopReminders()
    {
        QObject::connect(&notices, &Notices::OnPosted, [this](const QString& text) { posted.append(text); });
    }

    ~DesktopReminders() override
    {
        // Qt keeps connections by name for the whole process. Left open, "app" and "desktop" would
        // lead the next test to this test's bus, which ends just below.
        for (const char* name : {"app", "desktop"})
            QDBusConnection::disconnectFromBus(name);
        _daemon.terminate();
        _daemon.waitForFinished();
    }

    /// Starts a bus of the test's own, which can start no services, and returns its address.
    QString StartBus()
    {
        QFile config(dataDir.filePath("bus.conf"));
        EXPECT_TRUE(config.open(QIODevice::WriteOnly));
        config.write("<busconfig><listen>unix:tmpdir=/tmp</listen><policy context='default'>"
                     "<allow own='*'/><allow send_destination='*'/><allow receive_sender='*'/>"
                     "</policy></busconfig>");
        config.close();
        // Runs in the child between fork and exec. The kernel then kills the daemon if the test
        // program dies before the destructor can end it.
        _daemon.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
        _daemon.start("dbus-daemon", {"--nofork", "--print-address", "--config-file", config.fileName()});
        // Waits for a whole line, as the address may arrive in pieces. It gives up when the daemon
        // ends or stays quiet too long, and StartBus then returns an empty address.
        while (!_daemon.canReadLine() && _daemon.waitForReadyRead()) {
        }
        return QString::fromUtf8(_daemon.readLine().trimmed());
    }

    bool AwaitNotices(int count)
    {
        return QTest::qWaitFor([&] { return posted.size() >= count; });
    }

    // No connection of this name is ever opened, so it counts as disconnected and reminders have
    // to come out as notices.
    const QDBusConnection noBus{"none"};
    QTemporaryDir dataDir;
    Notices notices;
    QStringList posted;

private:
    QProcess _daemon;
};

TEST_F(DesktopReminders, ArriveAtTheNotificationServiceWhenTheyAreDue)
{
    const QString address = StartBus();
    NotificationService service;
    // The service and the scheduler get a connection each, so that the call really crosses the
    // bus.
    QDBusConnection desktop = QDBusConnection::connectToBus(address, "desktop");
    ASSERT_TRUE(desktop.registerVirtualObject("/org/freedesktop/Notifications", &service));
    ASSERT_TRUE(desktop.registerService("org.freedesktop.Notifications"));

    DesktopScheduler scheduler(dataDir.path(), QDBusConnection::connectToBus(address, "app"), notices);
    const QDateTime start = QDateTime::currentDateTime();
    scheduler.Schedule({.id = 10, .delayMs = 200, .title = "Titel", .message = "Ga je verder?"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !service.calls.isEmpty(); }));
    EXPECT_GE(start.msecsTo(QDateTime::currentDateTime()), 200);

    const QDBusMessage call = service.calls.first();
    EXPECT_EQ(call.interface() + '.' + call.member(), "org.freedesktop.Notifications.Notify");
    EXPECT_EQ(call.signature(), "susssasa{sv}i");
    // In the signature susssasa{sv}i, arguments 3 and 4 are the last two of the three strings in a
    // row: the title and the text.
    EXPECT_EQ(QVariant(call.arguments().mid(3, 2)).toStringList(), QStringList({"Titel", "Ga je verder?"}));
    // Leaves time for a second call, or for a notice sent besides the call, to show up.
    QTest::qWait(100);
    EXPECT_EQ(service.calls.size(), 1);
    EXPECT_TRUE(posted.isEmpty());
}

TEST_F(DesktopReminders, BecomeNoticesOnABusWithoutThatService)
{
    const QDBusConnection bus = QDBusConnection::connectToBus(StartBus(), "app");
    ASSERT_TRUE(bus.isConnected());
    DesktopScheduler scheduler(dataDir.path(), bus, notices);
    scheduler.Schedule({.delayMs = -5, .message = "now"});
    ASSERT_TRUE(AwaitNotices(1));
    EXPECT_EQ(posted, QStringList{"now"});
}

TEST_F(DesktopReminders, CanBeReplacedAndCancelledAndDoNotPileUp)
{
    DesktopScheduler scheduler(dataDir.path(), noBus, notices);
    scheduler.Schedule({.id = 1, .message = "replaced"});
    scheduler.Schedule({.id = 1, .delayMs = 300, .message = "last"});
    scheduler.Schedule({.id = 2, .message = "cancelled"});
    scheduler.Cancel(2);
    // A day late. It shares its text with reminder 4, and the two together give a single notice.
    scheduler.Schedule({.id = 3, .delayMs = -86'400'000, .message = "overdue"});
    scheduler.Schedule({.id = 4, .message = "overdue"});
    // 30 days are 2,592,000,000 ms, more than the 2,147,483,647 that a 32-bit int holds. A delay
    // cut down to an int would turn negative and fire at once.
    scheduler.Schedule({.id = 5, .delayMs = 30 * 86'400'000LL, .message = "far off"});
    ASSERT_TRUE(AwaitNotices(2));
    EXPECT_THAT(posted, testing::UnorderedElementsAre("overdue", "last"));
}

TEST_F(DesktopReminders, OutliveARestartUnlessTheyFellDueMeanwhile)
{
    {
        DesktopScheduler scheduler(dataDir.path(), noBus, notices);
        scheduler.Schedule({.id = 1, .delayMs = 1, .message = "missed"});
        scheduler.Schedule({.id = 2, .delayMs = 900, .message = "cancelled"});
        scheduler.Cancel(2);
        scheduler.Schedule({.id = 3, .delayMs = 1500, .message = "kept"});
    }
    // Passes the due time of "missed" while no scheduler exists.
    QThread::msleep(5);
    const DesktopScheduler scheduler(dataDir.path(), noBus, notices);
    // "cancelled" would fall due at 900 ms, before "kept" at 1500 ms, so if it or "missed" had
    // survived it would be in the list by now.
    ASSERT_TRUE(AwaitNotices(1));
    EXPECT_EQ(posted, QStringList{"kept"});
}

TEST_F(DesktopReminders, AFileInTheirPlaceThatIsAPipeDoesNotHoldUpTheStart)
{
    const QByteArray pipe = QFile::encodeName(dataDir.filePath("reminders.json"));
    ASSERT_EQ(mkfifo(pipe.constData(), 0600), 0);
    // Lets go of a reader that waits for a writer, after a while.
    std::jthread release([&] {
        QThread::msleep(1000);
        // With O_NONBLOCK this open fails at once when nobody reads the pipe, so the thread can
        // always be joined. If a reader is waiting, opening and closing gives it an end of file.
        const int writer = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
    });
    QElapsedTimer started;
    started.start();
    const DesktopScheduler scheduler(dataDir.path(), noBus, notices);
    // Half the time after which the thread lets a reader go, so a start that blocked on the pipe
    // cannot pass.
    EXPECT_LT(started.elapsed(), 500) << "the start waited on the pipe";
}

TEST_F(DesktopReminders, AreNotWrittenThroughALinkIntoAFileElsewhere)
{
    const QTemporaryDir outside;
    const QString elsewhere = outside.filePath("letter.txt");
    QFile file(elsewhere);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Lieve oma,\n");
    file.close();
    ASSERT_TRUE(QFile::link(elsewhere, dataDir.filePath("reminders.json")));

    DesktopScheduler scheduler(dataDir.path(), noBus, notices);
    // A minute ahead, so the reminder is still pending, and has to be kept, when the file is read.
    scheduler.Schedule({.id = 1, .delayMs = 60'000, .message = "later"});
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), "Lieve oma,\n");
}

} // namespace

} // namespace zintari
