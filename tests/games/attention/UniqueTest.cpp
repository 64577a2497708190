/*
 * Checks the game in which one picture on a field of thirty cards occurs once and three others are
 * repeated. The first two tests question the rules directly, one over many fields and one with a
 * fixed row of random draws; the next two tap cards on the screen and watch the progress text.
 * FindCard serves both those taps and PlayUnique, which plays a whole game of eight fields for
 * other tests.
 */
#include "games/Players.h"
#include "games/attention/Soak.h"
#include "games/attention/unique/UniqueManager.h"
#include "support/ScriptedRandom.h"

#include <set>

namespace zintari {

namespace {

// Waits until the whole field lies face up, and finds a card whose picture is, or is not, the only one.
QQuickItem* FindCard(Harness& app, bool single)
{
    app.StepUntil(
        [&] { return app.TakesTaps("ImagesPanel") && app.Shows("ImagesPanel/UniqueItem[29]/FrontSide"); });
    app.Step(THINKING_TIME);
    const ItemList cards = NamedChildren(app.Find("ImagesPanel"));
    const auto picture = [](const QQuickItem* card) {
        return ShownPicture(FindChild(card, "FrontSide/Image"));
    };
    // The result is used unchecked, so the field must hold a card of the wanted kind. Blank cells
    // take part in the count as well: at most thirteen of the thirty cells have a picture, so
    // blanks are never the single one.
    return *std::ranges::find_if(cards, [&](const QQuickItem* card) {
        return (std::ranges::count(cards, picture(card), picture) == 1) == single;
    });
}

using UniqueTest = AppTest;

TEST_F(UniqueTest, EveryFieldHasOneSinglePictureAmongThreeRepeatedOnes)
{
    std::set<qsizetype> occurrences;
    SoakQuestions<UniqueManager>(app, "Unique", 1, [&](UniqueManager& rules) {
        rules.SetupField();
        const QStringList& grid = rules.grid();
        EXPECT_EQ(grid.size(), 30);
        EXPECT_FALSE(rules.CheckAnswer({}));
        std::set<QString> pictures(grid.begin(), grid.end());
        // A null QString equals an empty one, so this takes out the blank cells and leaves just
        // the real pictures.
        pictures.erase(QString());
        EXPECT_EQ(pictures.size(), 4U);
        int rightAnswers = 0;
        for (const QString& picture : pictures) {
            occurrences.insert(grid.count(picture));
            EXPECT_EQ(rules.CheckAnswer(picture), grid.count(picture) == 1);
            rightAnswers += grid.count(picture) == 1;
        }
        EXPECT_EQ(rightAnswers, 1);
    });
    // Taken over all the fields together: every count from one to four must have turned up, and no
    // other.
    EXPECT_THAT(occurrences, testing::ElementsAre(1, 2, 3, 4));
}

TEST_F(UniqueTest, EachRepeatedPictureDrawsItsCountBeforeItself)
{
    UniqueManager& rules = SelectAtLevel<UniqueManager>(app, "Unique", 1);
    {
        // The single picture of the hundred; then count and picture, three times, from those left; then
        // the cells, of which the first takes the last of the thirty and the rest each take the first left.
        const ScriptedRandom draws{4, 2, 4, 4, 0, 3, 96, 29, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                   0, 0, 0, 0, 0, 0, 0,  0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        rules.SetupField();
    }
    // Draw 4 of the hundred is Misc5. With that gone, draw 4 is Misc6, twice; draw 0 is Misc1,
    // four times; and 97 are left, so draw 96 is Misc100, three times. Cell 0 takes the last
    // entry, a blank, which shifts the pictures one cell along.
    QStringList expected{"",      "Misc5", "Misc6",   "Misc6",   "Misc1",  "Misc1",
                         "Misc1", "Misc1", "Misc100", "Misc100", "Misc100"};
    expected.resize(30);
    EXPECT_EQ(rules.grid(), expected);
    EXPECT_TRUE(rules.CheckAnswer("Misc5"));
}

TEST_F(UniqueTest, AFieldTakesOneTap)
{
    StartGame("Unique", 1);
    QQuickItem* single = FindCard(app, true);
    const QPoint spot = app.CentreOf(single);
    for (int tap = 0; tap < 3; ++tap) {
        app.TapAt(spot);
        app.Step(1.1);
    }
    // The second and third tap hit the same right card, yet one answer is counted and the 3.3 s
    // are not prolonged by them.
    EXPECT_EQ(GamesManager::Instance().gameResults().correctAnswersAmount, 1);
    EXPECT_EQ(app.Text("TopBar/ProgressText"), "1/8");
    app.Step(0.15);
    EXPECT_EQ(app.Text("TopBar/ProgressText"), "2/8");
}

TEST_F(UniqueTest, ATapWhileTheCardsStillTurnUpLeadsToTheNextField)
{
    StartGame("Unique", 1);
    app.Step(0.9);
    app.Tap("ImagesPanel/UniqueItem[0]");
    app.Step(3.45);
    EXPECT_EQ(app.Text("TopBar/ProgressText"), "2/8");
}

} // namespace

void PlayUnique(Harness& app, Answers answers)
{
    for (int field = 0; field < 8; ++field)
        app.Tap(FindCard(app, answers == Answers::AllRight));
}

} // namespace zintari
