/*
 * Checks the game in which a word is traced through adjoining letters of a grid, by taps or by one
 * drag. Search is the common tool: it finds the chain of cells for a word, from the letters on the
 * screen or straight from the rules. The cells then become taps or pixels for the finger, and
 * Selected reads back what the game made of them. The chain and the grid generator are also tested
 * without touching the screen. The two players at the end share Play and differ only in how they
 * mark the cells.
 */
#include "games/Players.h"
#include "games/language/WordGames.h"
#include "games/language/wordsearcher/WordSearcherChain.h"
#include "games/language/wordsearcher/WordSearcherManager.h"
#include "online/statistics/StatisticsManager.h"
#include "support/AppTest.h"
#include "support/ScriptedRandom.h"

#include <cmath>

namespace zintari {

namespace {

using Cells = QList<int>;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* TARGET = "CenterPanel/TargetWordPanel/UpperPanel/TargetWordText";

QString Tile(int cell)
{
    return QStringLiteral("CenterPanel/GridPanel/WordSearcherLetterItem[%1]").arg(cell);
}

QString Bar(int cell)
{
    return QStringLiteral("CenterPanel/ConnectorsGridPanel/WordSearcherConnectorItem[%1]/ConnectorImage")
        .arg(cell);
}

// A chain that starts with `chain` and spells the word; empty when there is none.
Cells Search(const QString& letters, const QString& word, const Cells& chain = {})
{
    // Also the end of the recursion: the chain grows by one cell a call, and below this point the
    // word still has a letter at that index.
    if (chain.size() == word.size())
        return chain;
    const auto side = static_cast<int>(std::lround(std::sqrt(letters.size())));
    for (int cell = 0; cell < letters.size(); ++cell) {
        // Rows and columns are compared apart, because neighbouring numbers need not adjoin: with
        // side 5, cell 4 ends the first row and cell 5 starts the second.
        const bool adjoins = chain.isEmpty() || (std::abs(cell / side - chain.last() / side) <= 1 &&
                                                 std::abs(cell % side - chain.last() % side) <= 1);
        if (!adjoins || chain.contains(cell) || letters.at(cell) != word.at(chain.size()))
            continue;
        // An empty result means a dead end, and the loop goes on with the next cell that fits.
        // This matters when a letter occurs more than once in the grid.
        if (Cells found = Search(letters, word, chain + Cells{cell}); !found.isEmpty())
            return found;
    }
    return {};
}

QString ShownLetters(const Harness& app)
{
    QString letters;
    // The largest grid is 7 by 7. Smaller ones hide the other tiles, so the number of letters read
    // gives Search the side of the grid.
    for (int cell = 0; cell < 49; ++cell)
        letters += app.Shows(Tile(cell)) ? app.Text(Tile(cell) + "/Text") : QString();
    return letters;
}

Cells Solution(const Harness& app)
{
    return Search(ShownLetters(app), app.Text(TARGET));
}

Cells Selected(const Harness& app)
{
    // In the order of the grid, not of the chain. Hidden tiles are looked at too, so a selection
    // left behind from a larger grid does not go unnoticed.
    Cells cells;
    for (int cell = 0; cell < 49; ++cell) {
        if (Property(app.Find(Tile(cell)), "selected").toBool())
            cells.append(cell);
    }
    return cells;
}

QList<QPoint> Centres(const Harness& app, const Cells& cells)
{
    QList<QPoint> pixels;
    for (const int cell : cells)
        pixels.append(app.CentreOf(app.Find(Tile(cell))));
    return pixels;
}

void TapCells(Harness& app, const Cells& cells)
{
    for (const int cell : cells)
        app.Tap(Tile(cell));
}

void DragCells(Harness& app, const Cells& cells)
{
    app.Drag(Centres(app, cells));
}

// Jumps from point to point, as a quick finger does, and stays down on the last.
void Hold(Harness& app, const QList<QPoint>& pixels)
{
    app.Press(pixels.first());
    for (const QPoint pixel : pixels.mid(1))
        app.MoveTo(pixel);
}

void WaitForQuestion(Harness& app)
{
    app.StepUntil([&] { return app.TakesTaps("CenterPanel"); });
}

// A wrong player misses the last letter, and has to sit out the time. Returns the diagonal steps made.
int Play(Harness& app, Answers answers, void (*mark)(Harness&, const Cells&))
{
    int diagonalSteps = 0;
    for (int question = 0; question < 8; ++question) {
        WaitForQuestion(app);
        app.Step(THINKING_TIME);
        const Cells cells = Solution(app);
        const QList<QPoint> pixels = Centres(app, cells);
        // A step is diagonal when both coordinates of the tile centres change.
        for (qsizetype i = 1; i < pixels.size(); ++i)
            diagonalSteps += pixels[i].x() != pixels[i - 1].x() && pixels[i].y() != pixels[i - 1].y() ? 1 : 0;
        mark(app, answers == Answers::AllRight ? cells : cells.first(cells.size() - 1));
        // Without this, the next round could find the panel still open and answer the same
        // question again.
        app.StepUntil([&] { return !app.TakesTaps("CenterPanel"); });
    }
    return diagonalSteps;
}

class WordSearcherTest : public AppTest
{
protected:
    void Start(int level)
    {
        StartGame("WordSearcher", level);
        WaitForQuestion(app);
        // Only sounds from the first open question on are of interest to the tests.
        app.recording().sounds.clear();
    }
    static int score() { return GamesManager::Instance().gameResults().totalScore(); }
};

TEST(WordSearcherChainTest, TapsAndDragsBuildCutAndClearTheChain)
{
    const struct
    {
        // The cells in the order in which both chains are offered them, on a grid with side 5.
        Cells visited;
        // A tap on a cell that does not adjoin clears the chain, as does one on its only cell:
        // after 0, 1 and 13 nothing is left, and 2 starts anew. A tap on an earlier cell cuts the
        // chain back to it, however far.
        Cells byTaps;
        // A drag ignores cells that do not adjoin, so 0, 1, 13, 2 gives 0, 1, 2. It goes back by
        // one cell only: returning from 2 to 1 drops the 2, but coming round from 5 to 0 changes
        // nothing.
        Cells byDrag;
    } cases[] = {
        {{0, 6, 7, 3}, {0, 6, 7, 3}, {0, 6, 7, 3}},
        {{4, 5}, {}, {4}},
        {{5, 9}, {}, {5}},
        {{0, 1, 13, 2}, {2}, {0, 1, 2}},
        {{12, 12}, {}, {12}},
        {{0, 1, 2, 2}, {0, 1, 2}, {0, 1, 2}},
        {{0, 1, 2, 1}, {0, 1}, {0, 1}},
        {{0, 1, 6, 5, 0}, {0}, {0, 1, 6, 5}},
    };
    for (const auto& expected : cases) {
        WordSearcherChain tapped(5);
        WordSearcherChain dragged(5);
        for (const int cell : expected.visited) {
            tapped.Tap(cell);
            dragged.DragOver(cell);
        }
        EXPECT_EQ(tapped.cells(), expected.byTaps);
        EXPECT_EQ(dragged.cells(), expected.byDrag);
    }
}

TEST_F(WordSearcherTest, EveryGridHoldsItsWord)
{
    WordSearcherManager& rules = WordSearcherManager::Instance();
    for (int level = 1; level <= 3; ++level) {
        StartGame("WordSearcher", level);
        for (int draw = 0; draw < 1500; ++draw) {
            rules.PrepareNewGame();
            rules.GenerateQuestion();
            const QString& letters = rules.currentlyGeneratedLetters();
            ASSERT_EQ(letters.size(), (4 + level) * (4 + level));
            // The grid has capitals, hence toUpper. When Search finds nothing, its empty chain is
            // what the rules have to reject.
            ASSERT_TRUE(rules.SpellsWord(Search(letters, rules.currentWord().toUpper())));
        }
    }
}

TEST_F(WordSearcherTest, AWalkDrawsItsRowThenItsColumnAndOffersTheFreeNeighboursInOrder)
{
    UseOnlyWord<WordSearcherManager>("appel");
    StartGame("WordSearcher", 1);
    WordSearcherManager& rules = WordSearcherManager::Instance();
    rules.PrepareNewGame();
    {
        const ScriptedRandom draws{// Row 0, column 1; then through 6 and 5 into the corner, which is shut in.
                                   0, 1, 2, 5, 1,
                                   // Row 4, column 0; then up, right, up and two up.
                                   4, 0, 2, 2, 2, 4,
                                   // The other cells, row by row.
                                   0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
        rules.GenerateQuestion();
    }
    // Nothing of the walk that got stuck remains: cells 0, 1, 5 and 6 hold ordinary fillers. The
    // twenty cells outside the word get A to T in turn, so that K stands in cell 11, just after
    // the L that ends the word.
    EXPECT_EQ(rules.currentlyGeneratedLetters(), "ABCDE"
                                                 "FGHIJ"
                                                 "LKLMN"
                                                 "PEOPQ"
                                                 "APRST");
}

TEST_F(WordSearcherTest, AWordWithAnAccentIsFoundInASmallGridAfterALargeOne)
{
    Start(3);
    // These cells exist only in the 7 by 7 grid; if they stayed selected, the 5 by 5 grid would
    // hide them from view.
    TapCells(app, {47, 48});
    UseOnlyWord<WordSearcherManager>("ruïne");
    Start(1);
    EXPECT_EQ(ShownLetters(app).size(), 25);
    EXPECT_THAT(Selected(app), IsEmpty());
    EXPECT_EQ(app.Text(TARGET), "RUÏNE");

    app.Step(10);
    TapCells(app, Solution(app));
    // After 10 s the word brings exactly 100 points.
    EXPECT_EQ(score(), 100);
    EXPECT_EQ(app.recording().sounds.count("ButtonClick"), 5);
    const double answeredAt = app.time();
    WaitForQuestion(app);
    EXPECT_NEAR(app.time() - answeredAt, 2.2, 0.02);
}

TEST_F(WordSearcherTest, AConnectorPointsAtTheTileBeforeIt)
{
    Start(1);
    // All eight cells around 12, the middle of the grid, so every direction of the bar is covered.
    for (const int neighbour : {6, 7, 8, 11, 13, 16, 17, 18}) {
        TapCells(app, {neighbour, 12});
        EXPECT_FALSE(app.Shows(Bar(neighbour)));
        ASSERT_TRUE(app.Shows(Bar(12)));
        const QQuickItem* bar = app.Find(Bar(12));
        // The middle of the bar's top edge, mapped to the scene with the bar's rotation, has to
        // come within 9 units of the centre of the tile before.
        const QPointF tip = bar->mapToScene({bar->width() / 2, 0});
        EXPECT_LT(QLineF(tip, Centres(app, {neighbour}).first()).length(), 9) << neighbour;
        // Cell 0 does not adjoin 12, so this tap clears the chain for the next neighbour.
        TapCells(app, {0});
        EXPECT_FALSE(app.Shows(Bar(12)));
    }
}

TEST_F(WordSearcherTest, ASloppyDiagonalStrokeFromOutsideCatchesOnlyTheDiagonal)
{
    Start(3);
    const QList<QPoint> ends = Centres(app, {0, 24});
    // Square to the diagonal, so the whole stroke runs beside the tile centres instead of through
    // them.
    const QPoint astray(10, -10);
    // The finger is reported at two points only, the first outside the grid, so tiles 8 and 16
    // must be derived from the line between them.
    Hold(app, {ends.first() - QPoint(45, 45) + astray, ends.last() + astray});
    EXPECT_THAT(Selected(app), ElementsAre(0, 8, 16, 24));
    app.MoveTo(Centres(app, {16}).first());
    EXPECT_THAT(Selected(app), ElementsAre(0, 8, 16));

    app.Release(Centres(app, {16}).first());
    EXPECT_THAT(Selected(app), IsEmpty());
    EXPECT_EQ(app.recording().sounds, QStringList(5, "ButtonClick"));
    // Letting go of an unfinished word clears it but is no answer: the question stays open.
    EXPECT_TRUE(app.TakesTaps("CenterPanel"));
}

TEST_F(WordSearcherTest, ADragHeldPastTheTimeOutDecidesNothing)
{
    // Let go during the feedback, between the questions, and in the next question.
    for (const double late : {0.5, 1.85, 3.0}) {
        Start(1);
        const QList<QPoint> pixels = Centres(app, Solution(app));
        // The complete word is held without letting go, so a release that still counted would
        // score.
        Hold(app, pixels);
        app.Step(12.1);
        EXPECT_EQ(Selected(app).size(), 5);
        // The 12.1 s before went 0.1 s past the time-out, and that is taken off here. The next
        // question opens about 2.2 s after the end of this one, so 3.0 falls within it.
        app.Step(late - 0.1);
        app.MoveTo(pixels.first());
        app.Release(pixels.first());
        app.Step(4);

        EXPECT_EQ(score(), 0);
        EXPECT_EQ(app.Text("TopBar/ProgressText"), "2/8");
        EXPECT_THAT(Selected(app), IsEmpty());
        app.recording().sounds.removeAll("TimerTick");
        // The first five sounds are the tiles of the held word. After them the time-out must be
        // heard once, with no sound from the late move or release.
        EXPECT_THAT(app.recording().sounds.mid(5), ElementsAre("TimerTimeout", "Incorrect"));
        // The abandoned drag must not block the new question: a fresh one on it scores.
        DragCells(app, Solution(app));
        EXPECT_GT(score(), 0);
    }
}

TEST_F(WordSearcherTest, AFingerThatRestsUntilTheTimeOutCannotStartADrag)
{
    Start(1);
    const QList<QPoint> pixels = Centres(app, Solution(app));
    app.Press(pixels.first());
    app.Step(12.1);
    // The word is still that of the question just ended, so these moves would spell it if the old
    // press could begin a drag.
    for (const QPoint pixel : pixels)
        app.MoveTo(pixel);
    EXPECT_THAT(Selected(app), IsEmpty());
    app.Release(pixels.last());
    EXPECT_EQ(score(), 0);
}

TEST_F(WordSearcherTest, ALateDragOnTheLastQuestionSubmitsNoSecondScore)
{
    Start(1);
    // The first seven questions are left to time out, which keeps the score at 0.
    app.StepUntil([&] { return app.Text("TopBar/ProgressText") == "8/8"; });
    WaitForQuestion(app);
    const QList<QPoint> pixels = Centres(app, Solution(app));
    Hold(app, pixels);
    app.Step(12.1);
    app.Release(pixels.last());
    StepUntilView("GameEndView");
    app.Settle();
    EXPECT_EQ(score(), 0);
    // A late release that ended the game once more would make this 2.
    EXPECT_EQ(StatisticsManager::Instance().completedGamesAmount(), 1);
}

} // namespace

void PlayWordSearcherByTaps(Harness& app, Answers answers)
{
    Play(app, answers, TapCells);
}

void PlayWordSearcherByDrags(Harness& app, Answers answers)
{
    // Checks that at least one of the eight words needed a diagonal step; otherwise the drags
    // would have proved nothing about those.
    EXPECT_GT(Play(app, answers, DragCells), 0) << "No word called for a diagonal stroke";
}

} // namespace zintari
