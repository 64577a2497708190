/*
 * Tests the memory game through its screen, and plays it for other tests. The pictures are read
 * while the cards lie face up, and a picture's place in that list is also the number of its card,
 * so a question is answered by looking the asked picture up in the list. The study therefore has
 * to be read before the first wait for a question.
 */
#include "games/Players.h"
#include "support/AppTest.h"

namespace zintari {

namespace {

constexpr const char* CARDS = "CenterPanel/AnswerItemsPanel";
constexpr const char* TARGET_NAME = "CenterPanel/TargetNamePanel/TargetNameText";

QString Card(qsizetype index)
{
    return QStringLiteral("%1/MemoryAnswerItem[%2]").arg(CARDS).arg(index);
}

void WaitForQuestion(Harness& app)
{
    app.StepUntil([&] { return app.TakesTaps(CARDS); });
}

// Remembers the pictures while they lie face up, as a player would.
QStringList StudyCards(Harness& app)
{
    // Without this wait the loop could find no first card and end at once with an empty list.
    app.StepUntil([&] { return app.Shows(Card(0)); });
    QStringList pictures;
    while (app.Shows(Card(pictures.size()))) {
        const QString picture = Card(pictures.size()) + "/FrontSide/ImagePanel/Image";
        app.StepUntil([&] { return app.Shows(picture) && !app.Text(TARGET_NAME).isEmpty(); });
        pictures.append(app.PictureAt(picture));
        app.Step(0.5);
    }
    return pictures;
}

// Gives -1 for a picture that was not studied. A wrong answer worked out from that would still
// name a card, as (-1 + 1) % 6 is 0.
qsizetype AskedCard(const Harness& app, const QStringList& pictures)
{
    return pictures.indexOf(app.PictureAt("CenterPanel/MemoryTargetItem/FrontSide/TargetImagePanel/Image"));
}

using MemoryTest = AppTest;

TEST_F(MemoryTest, DealsAndTurnsTheCardsOnTime)
{
    StartGame("Memory", 1);
    app.Step(11.2);
    EXPECT_TRUE(app.Shows(Card(4) + "/FrontSide"));
    EXPECT_FALSE(app.Shows(Card(5) + "/FrontSide"));
    // This reaches 17.7 s. The six ticks run from about 11.8 s to 16.8 s, so all of them have
    // sounded.
    app.Step(6.5);
    EXPECT_EQ(app.recording().sounds.count("TimerTick"), 6);
    EXPECT_EQ(app.Text("TopBar/ProgressText"), "");
    EXPECT_NE(app.Text(TARGET_NAME), "");

    WaitForQuestion(app);
    EXPECT_NEAR(app.time(), 19.3, 0.02);
    EXPECT_EQ(app.Text("TopBar/ProgressText"), "1/6");
    EXPECT_EQ(app.Text("InstructionsText"), "Waar stond dit?");
}

TEST_F(MemoryTest, TheClockTicksOnceASecondOfTheStudyFromTheLastCardUp)
{
    struct Case
    {
        int level;
        int cards;
        int ticks;
    };
    for (const auto [level, cards, ticks] : {Case{1, 6, 6}, Case{2, 9, 7}, Case{3, 12, 8}}) {
        StartGame("Memory", level);
        const double start = app.time();
        WaitForQuestion(app);
        const QList<double> heard = app.recording().SoundTimes("TimerTick", start);
        ASSERT_EQ(heard.size(), ticks) << "level " << level;
        // Six cards give 2 * 6 - 0.2 = 11.8 s from the start, and six ticks a second apart span 5
        // s.
        EXPECT_NEAR(heard.first(), 2 * cards - 0.2, 0.02) << "the last card is up";
        EXPECT_NEAR(heard.last() - heard.first(), ticks - 1, 0.02);
    }
}

TEST_F(MemoryTest, AWrongTapIsMarkedAndASecondTapDoesNotCount)
{
    StartGame("Memory", 1);
    const QStringList pictures = StudyCards(app);
    WaitForQuestion(app);
    const qsizetype right = AskedCard(app, pictures);
    const QString wrong = Card((right + 1) % pictures.size());

    app.Tap(wrong);
    app.Tap(Card(right));
    app.Step(0.6);
    EXPECT_TRUE(app.Shows(wrong + "/BackSide/IncorrectIndicator"));
    // The right card lies face up after the miss, which does not tell whether the tap on it
    // counted. The missing Correct sound does.
    EXPECT_TRUE(app.Shows(Card(right) + "/FrontSide"));
    EXPECT_THAT(app.recording().sounds, testing::Not(testing::Contains("Correct")));

    WaitForQuestion(app);
    EXPECT_FALSE(app.Shows(wrong + "/BackSide/IncorrectIndicator"));
    EXPECT_EQ(app.Text("TopBar/ProgressText"), "2/6");
}

} // namespace

void PlayMemory(Harness& app, Answers answers)
{
    const QStringList pictures = StudyCards(app);
    // There are as many questions as cards, six at level 1.
    for (qsizetype question = 0; question < pictures.size(); ++question) {
        WaitForQuestion(app);
        app.Step(THINKING_TIME);
        const qsizetype right = AskedCard(app, pictures);
        app.Tap(Card(answers == Answers::AllRight ? right : (right + 1) % pictures.size()));
    }
}

} // namespace zintari
