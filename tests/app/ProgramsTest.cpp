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

Outcome RunWithoutDisplay(const QString& program, const QStringList& arguments, const QByteArray& input = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(ZINTARI_BINARY_DIR "/" + program, arguments);
    process.write(input);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished());
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

TEST(ProgramsTest, TheAppAnswersItsOptionsWithoutADisplay)
{
    EXPECT_EQ(RunWithoutDisplay("zintari", {"--version"}).output, "zintari 1.4\n");
    EXPECT_TRUE(RunWithoutDisplay("zintari", {"--help"}).output.contains("--data-dir"));
    for (const char* bad : {"--nonsense", "--data-dir", "stray", "--test-screen=MainMenuView"}) {
        const Outcome outcome = RunWithoutDisplay("zintari", {bad});
        EXPECT_EQ(outcome.exitCode, 2) << bad;
        EXPECT_EQ(outcome.errors.count('\n'), 1) << bad;
    }
    EXPECT_TRUE(RunWithoutDisplay("zintari", {}).errors.contains("no display"));
}

TEST(ProgramsTest, TheDriverAnswersEveryCommandWithOneLineAndOutlivesErrors)
{
    const Outcome outcome =
        RunWithoutDisplay("zintari-drive", {"--size", "540x720"},
                          "step 1\ntap No/Such\nstep -1\nshow Nothing\ndance\nkey back\nsettle\ntree\n");
    QList<QJsonObject> replies;
    for (const QByteArray& line : outcome.output.trimmed().split('\n'))
        replies.append(QJsonDocument::fromJson(line).object());
    ASSERT_EQ(replies.size(), 8);

    EXPECT_EQ(replies[0], (QJsonObject{{"ok", true},
                                       {"view", "PrivacyPolicyView"},
                                       {"popup", QJsonValue()},
                                       {"locked", false},
                                       {"time", 1}}));
    for (const QJsonObject& reply : replies.mid(1, 4))
        EXPECT_TRUE(reply["ok"] == false && reply["error"].isString());

    QHash<QString, QJsonObject> nodes;
    for (const QJsonValue node : replies[7]["nodes"].toArray())
        nodes.insert(node["path"].toString(), node.toObject());
    EXPECT_EQ(replies[7]["popup"], "ConfirmPopup");
    EXPECT_EQ(nodes["ButtonsPanel/ConfirmButton"]["button"], true);
    EXPECT_EQ(nodes["ButtonsPanel/ConfirmButton/Text"]["text"], "Ja");
}

} // namespace

} // namespace zintari
