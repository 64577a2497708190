/*
 * Starts the built programs as child processes with no display to reach, and judges them by exit
 * code, standard output and standard error alone. The command line tests pass options and expect a
 * refusal to be one line with exit code 2. The driver tests feed a whole script to standard input,
 * one command per line, and read back one JSON object per line in the same order. What the app did
 * is told only in the answers to "record", so those tests first pick out the replies that hold
 * "events" and then compare them record by record.
 */
#include "framework/Settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gmock/gmock.h>

namespace zintari {

namespace {

struct Outcome
{
    int exitCode;
    QByteArray output;
    QByteArray errors;
};

// Writes all input up front and collects the output after the program has ended, so a test cannot
// react to a reply halfway. A program that does not end in time fails the test here, yet the
// caller still gets an Outcome and goes on to its own checks.
Outcome RunWithoutDisplay(const QString& program, const QStringList& arguments, const QByteArray& input = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too: a value inherited from the machine that runs the tests could pick
    // a platform that needs no display. Only the child's copy of the environment changes.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(ZINTARI_BINARY_DIR "/" + program, arguments);
    process.write(input);
    // Gives the program its end of input; one that reads commands until then would otherwise keep
    // waiting, and waitForFinished would run into its time limit of 30 seconds.
    process.closeWriteChannel();
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot stand in a
    // function that returns one.
    EXPECT_TRUE(process.waitForFinished());
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

TEST(ProgramsTest, TheAppAnswersItsOptionsWithoutADisplay)
{
    EXPECT_EQ(RunWithoutDisplay("zintari", {"--version"}).output, "zintari 1.4\n");
    EXPECT_TRUE(RunWithoutDisplay("zintari", {"--help"}).output.contains("--data-dir"));
    // In turn an unknown option, an option without its value, a stray argument, and an option that
    // this program has to refuse.
    for (const char* bad : {"--nonsense", "--data-dir", "stray", "--test-screen=MainMenuView"}) {
        const Outcome outcome = RunWithoutDisplay("zintari", {bad});
        EXPECT_EQ(outcome.exitCode, 2) << bad;
        // Counting line ends pins the message to one line: a usage text printed after it would
        // make the count higher than 1.
        EXPECT_EQ(outcome.errors.count('\n'), 1) << bad;
    }
    EXPECT_TRUE(RunWithoutDisplay("zintari", {}).errors.contains("no display"));
}

// A bad number was read as 0: a run of no minutes found no fault, and a bad seed passed for seed 0.
TEST(ProgramsTest, TheMonkeyRefusesABadNumberWithOneLine)
{
    // 4294967296 is 2^32, one more than an unsigned 32-bit number holds, so it would wrap round to
    // 0. "1x" starts as a good number, and "inf" is one that many parsers of floating point
    // numbers accept.
    const QStringList bad[] = {{"--minutes", "half"}, {"--minutes", "0"}, {"--minutes", "-5"},
                               {"--minutes", "inf"},  {"--seed", "-1"},   {"--seed", "4294967296"},
                               {"--seed", "seven"},   {"--minutes", "1x"}};
    for (const QStringList& arguments : bad) {
        const Outcome outcome = RunWithoutDisplay("zintari-monkey", arguments);
        EXPECT_EQ(outcome.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_EQ(outcome.errors.count('\n'), 1) << outcome.errors.toStdString();
        // The message has to name the option at fault, such as "--minutes", not only say that a
        // number is bad.
        EXPECT_THAT(outcome.errors.toStdString(), testing::HasSubstr(arguments[0].toStdString()));
        EXPECT_EQ(outcome.output, "") << arguments.join(' ').toStdString();
    }
}

TEST(ProgramsTest, TheDriverAnswersEveryCommandWithOneLineAndOutlivesErrors)
{
    // Commands two to five each fail in their own way: a path that is not there, a negative step,
    // an unknown view, an unknown command. The three after them show that the driver still works.
    const Outcome outcome =
        RunWithoutDisplay("zintari-drive", {"--size", "540x720"},
                          "step 1\ntap No/Such\nstep -1\nshow Nothing\ndance\nkey back\nsettle\ntree\n");
    QList<QJsonObject> replies;
    // Without trimmed() the last line end would give an empty ninth element. A line that is not
    // JSON becomes an empty object, so it fails in the checks below rather than here.
    for (const QByteArray& line : outcome.output.trimmed().split('\n'))
        replies.append(QJsonDocument::fromJson(line).object());
    ASSERT_EQ(replies.size(), 8);

    // Compares the whole object, so an extra or a missing field fails as well. QJsonValue() is
    // JSON null: "popup" must be present even when no popup is open.
    EXPECT_EQ(replies[0], (QJsonObject{{"ok", true},
                                       {"view", "PrivacyPolicyView"},
                                       {"popup", QJsonValue()},
                                       {"locked", false},
                                       {"time", 1}}));
    // Replies 1 to 4, counted from 0, belong to the four bad commands.
    for (const QJsonObject& reply : replies.mid(1, 4))
        EXPECT_TRUE(reply["ok"] == false && reply["error"].isString());

    QHash<QString, QJsonObject> nodes;
    for (const QJsonValue node : replies[7]["nodes"].toArray())
        nodes.insert(node["path"].toString(), node.toObject());
    // Reply 7 answers "tree"; the popup it tells of was opened by "key back" two commands before.
    EXPECT_EQ(replies[7]["popup"], "ConfirmPopup");
    EXPECT_EQ(nodes["ButtonsPanel/ConfirmButton"]["button"], true);
    EXPECT_EQ(nodes["ButtonsPanel/ConfirmButton/Text"]["text"], "Ja");
}

TEST(ProgramsTest, TheDriverTellsWhatTheAppDidSinceItWasLastAsked)
{
    // The four "record" commands split the run: up to the e-mail form, filling it in and
    // registering, nothing at all, and 40 units of time in the groceries game. They are told[0] to
    // told[3] below.
    const Outcome outcome = RunWithoutDisplay(
        "zintari-drive", {"--size", "540x720"},
        "settle\ntap CenterPanel/AcceptButton\nsettle\ntap CenterPanel/EmailButton\nsettle\nrecord\n"
        "tap CenterPanel/UsernameField\ntype Anna\ntap CenterPanel/EmailField\ntype a@b.nl\n"
        "tap CenterPanel/PasswordField\ntype geheim1\ntap CenterPanel/RepeatPasswordField\ntype geheim1\n"
        "tap CenterPanel/RegisterButton\nsettle\nrecord\nrecord\nshow Groceries1View\nstep 40\nrecord\n");
    QList<QJsonArray> told;
    for (const QByteArray& line : outcome.output.trimmed().split('\n')) {
        if (const QJsonObject reply = QJsonDocument::fromJson(line).object(); reply.contains("events"))
            told.append(reply["events"].toArray());
    }
    ASSERT_EQ(told.size(), 4);
    EXPECT_TRUE(told[2].isEmpty()) << "nothing happened since the last record";

    // Kept across all four records, so time may not run back from one record to the next either.
    // Equal times are allowed.
    double last = 0;
    QHash<QString, QList<QJsonObject>> byKind;
    for (const QJsonArray& events : told) {
        for (const QJsonValue event : events) {
            EXPECT_GE(event["time"].toDouble(), last) << "oldest first";
            last = event["time"].toDouble();
            byKind[event["kind"].toString()].append(event.toObject());
        }
    }
    // The six are push, cancel, sound, analytics, request and schedule, each looked at below. A
    // new kind of event in this run makes the count fail.
    EXPECT_EQ(byKind.keys().size(), 6);

    EXPECT_EQ(
        told[0].first(),
        (QJsonObject{{"time", 0}, {"kind", "push"}, {"call", "RequireConsent"}, {"args", QJsonArray()}}));
    EXPECT_EQ(byKind["push"][2],
              (QJsonObject{
                  {"time", 0}, {"kind", "push"}, {"call", "SetSubscription"}, {"args", QJsonArray{true}}}));
    EXPECT_EQ(byKind["cancel"].first(), (QJsonObject{{"time", 0}, {"kind", "cancel"}, {"id", 0}}));
    // The time is part of the object compared, so the click must fall at exactly 1.1, the same
    // moment as its analytics event.
    EXPECT_TRUE(told[0].contains(QJsonObject{{"time", 1.1}, {"kind", "sound"}, {"id", "ButtonClick"}}));
    EXPECT_TRUE(told[0].contains(
        QJsonObject{{"time", 1.1},
                    {"kind", "analytics"},
                    {"call", "LogEvent"},
                    {"args", QJsonArray{"UI", "ButtonClicked", "View.PrivacyPolicyView.AcceptButton", 1}}}));

    // Looks in one record only, where byKind spans all four, and keeps the order in which things
    // happened.
    const auto ofKind = [&](int reply, const char* kind) {
        QList<QJsonObject> found;
        for (const QJsonValue event : told[reply]) {
            if (event["kind"] == kind)
                found.append(event.toObject());
        }
        return found;
    };
    const QList<QJsonObject> requests = ofKind(1, "request");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0]["path"], "api/user/register");
    EXPECT_EQ(requests[0]["body"]["user"]["username"], "Anna");
    EXPECT_EQ(requests[0]["body"]["version"], 140);
    const QList<QJsonObject> tracked = ofKind(1, "analytics");
    ASSERT_FALSE(tracked.isEmpty());
    EXPECT_EQ(tracked.last()["call"], "TrackClick");
    EXPECT_EQ(tracked.last()["args"], (QJsonArray{73, "aanmelden", "email_registreren", "", "registreren"}));

    QStringList sounds;
    for (const QJsonObject& sound : ofKind(3, "sound"))
        sounds.append(sound["id"].toString());
    EXPECT_EQ(sounds.first(), "MusicThinking");
    EXPECT_TRUE(sounds.contains("TimerTick"));
    const QList<QJsonObject> scheduled = ofKind(3, "schedule");
    ASSERT_EQ(scheduled.size(), 1);
    EXPECT_EQ(scheduled[0]["id"], 10);
    // 300000 ms is five minutes. The id 10 of this notification turns up again in the next test,
    // among those cancelled when notifications are switched off.
    EXPECT_EQ(scheduled[0]["delayMs"], 300000);
    EXPECT_EQ(scheduled[0]["title"], "TALO Zintari");
    EXPECT_EQ(scheduled[0]["message"], "Je kunt nu verder met het boodschappenspel!");
}

// A guest without notification permission switches everything off by leaving the notifications screen.
TEST(ProgramsTest, TheDriverCanTakeAwayTheNetworkAndTheNotificationPermission)
{
    // The first record ends with the notifications screen open and the second holds only what
    // leaving it does, which is why "record" stands right before the tap on the back button.
    const Outcome outcome = RunWithoutDisplay(
        "zintari-drive", {"--size", "540x720", "--no-notification-permission", "--offline"},
        "settle\ntap CenterPanel/TermsPanel/Line2/PrivacyButton\ntap CenterPanel/AcceptButton\nsettle\n"
        "tap CenterPanel/GuestButton\nsettle\nshow NotificationsView\nsettle\nrecord\n"
        "tap TopBar/BackButton\nsettle\nrecord\nshow LoginOptionsView\nsettle\ntap CenterPanel/EmailButton\n"
        "settle\ntap CenterPanel/UsernameField\ntype Anna\ntap CenterPanel/EmailField\ntype a@b.nl\n"
        "tap CenterPanel/PasswordField\ntype geheim1\ntap CenterPanel/RepeatPasswordField\ntype geheim1\n"
        "tap CenterPanel/RegisterButton\nsettle\ntree\n");
    QList<QJsonObject> replies;
    for (const QByteArray& line : outcome.output.trimmed().split('\n'))
        replies.append(QJsonDocument::fromJson(line).object());
    QList<QJsonArray> told;
    for (const QJsonObject& reply : replies) {
        // Being offline is no error of a command: each reply must be ok, and the failed
        // registration shows only in the popup at the end.
        EXPECT_TRUE(reply["ok"].toBool()) << reply["error"].toString().toStdString();
        if (reply.contains("events"))
            told.append(reply["events"].toArray());
    }
    ASSERT_EQ(told.size(), 2);

    // Drops the given kinds and takes the time out of every event that is left, so the comparisons
    // hold whatever the moment. Kinds that are not named stay in and make an exact comparison
    // fail, so a request in the first record would be noticed.
    const auto without = [](const QJsonArray& events, const QStringList& kinds) {
        QJsonArray kept;
        for (const QJsonValue event : events) {
            QJsonObject fields = event.toObject();
            fields.remove("time");
            if (!kinds.contains(fields["kind"].toString()))
                kept.append(fields);
        }
        return kept;
    };
    const QJsonArray opened{QJsonObject{{"kind", "open"}, {"url", Settings::INFO_PRIVACY_URL}}};
    EXPECT_EQ(without(told[0], {"sound", "analytics", "push", "cancel"}), opened);
    EXPECT_TRUE(
        without(told[0], {})
            .contains(QJsonObject{{"kind", "push"}, {"call", "SetConsent"}, {"args", QJsonArray{true}}}));

    // The full list in its order: first the subscription goes off, then ids 0 to 6 are cancelled,
    // then 10, nine events in all.
    QJsonArray leaving{
        QJsonObject{{"kind", "push"}, {"call", "SetSubscription"}, {"args", QJsonArray{false}}}};
    for (int id = 0; id < 7; ++id)
        leaving.append(QJsonObject{{"kind", "cancel"}, {"id", id}});
    leaving.append(QJsonObject{{"kind", "cancel"}, {"id", 10}});
    EXPECT_EQ(without(told[1], {"sound", "analytics"}), leaving);

    QHash<QString, QString> texts;
    for (const QJsonValue node : replies.last()["nodes"].toArray())
        texts.insert(node["path"].toString(), node["text"].toString());
    EXPECT_EQ(replies.last()["popup"], "AlertPopup");
    EXPECT_EQ(texts["HeaderPanel/HeaderText"], "Verbindingsfout");
}

} // namespace

} // namespace zintari
