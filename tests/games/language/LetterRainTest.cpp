/*
 * Checks the game in which falling letter tiles spell a word while the clock gives its letters
 * away one by one. Most tests fix the word with UseOnlyWord, start a game, let time pass, and
 * compare the tiles on offer with the boxes that are filled. A reveal sounds as "Click" and a tap
 * as "ButtonClick", so counting sounds tells the two apart. PlayLetterRain has no fixed word: it
 * works out the word from the tiles and the word lists.
 */
#include "engine/Engine.h"
#include "framework/timer/Timer.h"
#include "games/Players.h"
#include "games/language/WordGames.h"
#include "games/language/letterrain/LetterRainManager.h"
#include "games/language/words/WordList.h"
#include "support/AppTest.h"
#include "support/ScriptedRandom.h"

namespace zintari {

namespace {

using testing::ElementsAre;

constexpr const char* FEEDBACK = "CenterPanel/LetterRainWordItem/FeedbackText";

QString Tile(int index)
{
    return QStringLiteral("CenterPanel/LetterItems/LetterItem[%1]").arg(index);
}

// The letters of the tiles that can be tapped.
QString OnOffer(const Harness& app)
{
    // The tiles are read by index, and their indexes follow the letters of the word wherever they
    // lie on the screen. A fresh question therefore reads as the word itself.
    QString letters;
    for (int tile = 0; tile < 10; ++tile)
        letters += app.TakesTaps(Tile(tile)) ? app.Text(Tile(tile) + "/Text") : QString();
    return letters;
}

QString Boxes(const Harness& app)
{
    // An empty box reads as a space and a hidden one as nothing, so the result is as long as the
    // word and shows which places are open.
    QString letters;
    for (int box = 0; box < 10; ++box) {
        const auto path =
            QStringLiteral("CenterPanel/LetterRainWordItem/Panel1/Layout/Box[%1]/Text").arg(box);
        letters += app.Shows(path) ? app.Text(path) : QString();
    }
    return letters;
}

// Of two tiles with the same letter it takes the one that belongs later in the word.
void Spell(Harness& app, const QString& letters)
{
    for (const QChar letter : letters) {
        // There is no lower bound: each letter must still be on offer when its turn comes. For the
        // first A of "AARDAPPELS" tile 4 is tapped, not 0 or 1.
        int tile = 9;
        while (!app.TakesTaps(Tile(tile)) || app.Text(Tile(tile) + "/Text") != letter)
            --tile;
        app.Tap(Tile(tile));
    }
}

void WaitForQuestion(Harness& app)
{
    app.StepUntil([&] { return !OnOffer(app).isEmpty(); });
}

class LetterRainTest : public AppTest
{
protected:
    void StartWith(const QString& word, int level)
    {
        UseOnlyWord<LetterRainManager>(word);
        StartGame("LetterRain", level);
        WaitForQuestion(app);
        app.recording().sounds.clear();
    }
};

TEST_F(LetterRainTest, CopiesOfTheFirstLetterComeLastAndTheTimeOutShowsTheWord)
{
    // Three games on one screen: none of them may hear anything twice.
    for (int game = 0; game < 3; ++game) {
        StartWith("aardappels", 3);
        // At level 3 a letter is revealed every 3.5 s. Just before the seventh is due, six are
        // gone and four tiles remain.
        app.Step(7 * 3.5 - 0.1);
        EXPECT_EQ(OnOffer(app).size(), 4);
        app.Step(0.1);
        EXPECT_EQ(Boxes(app), "  RD PPELS");
        EXPECT_EQ(OnOffer(app), "AAA");

        app.Step(2 * 3.5);
        // The two copies of the A follow, but the first letter itself is never given: the ninth
        // reveal coincides with the end of the question.
        EXPECT_EQ(Boxes(app), " ARDAPPELS");
        EXPECT_EQ(OnOffer(app), "");
        app.Step(1.3);
        EXPECT_EQ(Boxes(app), "AARDAPPELS");
        EXPECT_TRUE(app.Shows("IncorrectIndicator"));
        EXPECT_FALSE(app.Shows(FEEDBACK));
        // StartWith clears the recording for each game, so a handler that was connected again in
        // the second game would show here as 18.
        EXPECT_EQ(app.recording().sounds.count("Click"), 9);
        EXPECT_EQ(app.recording().sounds.count("Incorrect"), 1);

        app.Step(2.6);
        EXPECT_EQ(app.Text("TopBar/ProgressText"), "1/8");
        app.Step(0.1);
        EXPECT_EQ(app.Text("TopBar/ProgressText"), "2/8");
        EXPECT_EQ(OnOffer(app), "AARDAPPELS");
    }
}

TEST_F(LetterRainTest, ASpotOrALetterToRevealIsDrawnAgainUntilItWillDo)
{
    UseOnlyWord<LetterRainManager>("kokend");
    StartGame("LetterRain", 1);
    {
        // The script starts only after StartGame, because the spots are drawn while the question
        // is being set up. Tile 1 draws 3, which tile 0 has, and settles for 0; tile 3 draws 0,
        // which tile 1 has, and settles for 5.
        const ScriptedRandom draws{// The tiles' spots, each drawn again while it is taken.
                                   3, 3, 0, 10, 0, 5, 7, 1,
                                   // Neither the first letter nor its copy while others are left, nor a
                                   // letter already shown; then the copy.
                                   0, 2, 4, 4, 1, 5, 3, 2};
        WaitForQuestion(app);
        for (const auto& [tile, spot] : {std::pair{0, 3}, {1, 0}, {2, 10}, {3, 5}, {4, 7}, {5, 1}})
            EXPECT_EQ(LocalPosition(app.Find(Tile(tile))), LetterRainManager::LETTER_POSITIONS.at(spot));
        // Draws 0 and 2 are both a K and are refused, so 4 gives the N. The next 4 is refused as
        // already shown and 1 gives the O; then come 5 and 3, and at last 2, the second K. At
        // level 1 a reveal takes 4.5 s.
        for (const char* shown : {"    N ", " O  N ", " O  ND", " O END", " OKEND"}) {
            app.Step(4.5);
            EXPECT_EQ(Boxes(app), shown);
        }
    }
    EXPECT_EQ(app.recording().sounds.count("Click"), 5);
}

TEST_F(LetterRainTest, AFilledBoxIsWhiteAndAnEmptyOneHalfSeeThroughWhite)
{
    // A filled box as "W", an empty one as "h".
    const auto colours = [&] {
        QString seen;
        for (int box = 0; box < 6; ++box) {
            const QColor colour = ColorOf(app.Find(
                QStringLiteral("CenterPanel/LetterRainWordItem/Panel1/Layout/Box[%1]/Background").arg(box)));
            seen += colour == QColor(255, 255, 255)        ? u'W'
                    : colour == QColor(255, 255, 255, 128) ? u'h'
                                                           : u'?';
        }
        return seen;
    };
    StartWith("schelp", 1);
    app.StepUntil([&] { return OnOffer(app).size() == 5; });
    const QString missing = OnOffer(app);
    QString filled = Boxes(app);
    // Letters first, spaces second: the other way round, the pattern would turn the new "h" marks
    // into "W" too.
    filled.replace(QRegularExpression("[^ ]"), "W").replace(u' ', u'h');
    EXPECT_EQ(filled.count(u'W'), 1);
    EXPECT_EQ(colours(), filled);
    Spell(app, missing);
    EXPECT_EQ(colours(), "WWWWWW");
}

TEST_F(LetterRainTest, OnSlowFramesTheTimerEndsTheQuestionOnce)
{
    StartWith("schelp", 1);
    // Each reveal comes 0.1 s late, so the fifth would be due only after these 22.6 s.
    for (int frame = 0; frame < 113; ++frame)
        Engine::Current().Step(0.2);
    EXPECT_EQ(Boxes(app), " CHELP");
    // Time for the late fifth reveal or a second time-out to make itself heard, if either were
    // still pending.
    app.Step(3);
    EXPECT_EQ(app.recording().sounds.count("Click"), 5);
    EXPECT_EQ(app.recording().sounds.count("Incorrect"), 1);
}

TEST_F(LetterRainTest, TheFirstTapStopsTheClockAndOnlyTappedLettersEarnBonus)
{
    StartWith("reünie", 1);
    app.Step(9.5);
    const QString missing = OnOffer(app);
    ASSERT_EQ(missing.size(), 4);
    Spell(app, missing.first(1));
    // Long enough for every other letter to be revealed if the clock still ran; the "Click" count
    // stays at the two from the first 9.5 s.
    app.Step(60);
    Spell(app, missing.mid(1));

    EXPECT_EQ(Boxes(app), "REÜNIE");
    EXPECT_EQ(app.recording().sounds.count("Click"), 2);
    EXPECT_EQ(app.recording().sounds.last(), "Correct");
    // A right word earns 100 and each tapped letter 5: four here make 120, and all six in the next
    // test make 130.
    EXPECT_EQ(GamesManager::Instance().gameResults().totalScore(), 120);
}

TEST_F(LetterRainTest, AWrongLetterEndsTheQuestionAndAMissingAccentIsWrong)
{
    StartWith("poëzie", 1);
    app.Step(1);
    // The E is on offer, as the last letter, but the third box wants an Ë. The wrong letter stays
    // visible in its box.
    Spell(app, "POE");
    EXPECT_EQ(Boxes(app), "POE   ");
    EXPECT_EQ(OnOffer(app), "");
    EXPECT_EQ(app.Text(FEEDBACK), "Het juiste woord was: poëzie");
    EXPECT_TRUE(app.Shows(FEEDBACK));
    EXPECT_THAT(app.recording().sounds,
                ElementsAre("ButtonClick", "ButtonClick", "ButtonClick", "Incorrect"));

    const double answeredAt = app.time();
    WaitForQuestion(app);
    EXPECT_NEAR(app.time() - answeredAt, 3.5, 0.02);
    app.Step(1);
    Spell(app, "POËZIE");
    EXPECT_EQ(GamesManager::Instance().gameResults().totalScore(), 130);
}

TEST_F(LetterRainTest, NothingOfAnEarlierGameRevealsALetter)
{
    StartWith("aardappels", 3);
    // Left half a second before the first reveal, which would fall in the menu or in the next game
    // if it were not called off.
    app.Step(3);
    Open("MainMenuView");
    app.Step(5);
    // The timer is shared, so it is deliberately left running with a short time; the new game must
    // not take its signals for its own.
    Timer::Instance().SetTimerProperties(0.5F, true);
    Timer::Instance().StartTimer(true);

    UseOnlyWord<LetterRainManager>("schelp");
    StartGame("LetterRain", 1);
    app.Step(5);
    EXPECT_EQ(app.recording().sounds.count("Click"), 0);
    EXPECT_EQ(Boxes(app), "      ");
    EXPECT_EQ(OnOffer(app), "SCHELP");
}

} // namespace

void PlayLetterRain(Harness& app, Answers answers)
{
    for (int question = 0; question < 8; ++question) {
        WaitForQuestion(app);
        app.Step(THINKING_TIME);
        const QString letters = SortedLetters(OnOffer(app).toLower());
        // No letter may have been revealed yet, as the number of tiles picks the list and all
        // letters are needed to find the word. Only one word can match, which WordListTest sees
        // to.
        const QStringList known = WordsOfLength(static_cast<int>(letters.size()));
        const auto found = std::ranges::find(known, letters, SortedLetters);
        ASSERT_NE(found, known.end());
        QString word = found->toUpper();
        // A wrong player taps the first letter that differs from the opening one. All copies of
        // that must go: "AARDAPPELS" becomes "RDPPELS" and gives R, whereas dropping one A would
        // give another A, which is right.
        Spell(app, answers == Answers::AllRight ? word : word.remove(word.at(0)).first(1));
    }
}

} // namespace zintari
