/*
 * Tests a game in which cards with numbers, number words or dice must be tapped from low to high.
 * The rules are checked over many seeds and with scripted draws, which fix the order in which
 * cells, types and values are drawn. On the screen, ValueOn reads a card by what it shows and
 * CardsFromLowToHigh sorts the cards by that value, so the taps do not rely on the rules. That
 * sorting only works because the values within a question differ, which the first test checks.
 */
#include "games/Players.h"
#include "games/attention/Soak.h"
#include "games/attention/sequence/SequenceManager.h"
#include "support/ScriptedRandom.h"

#include <set>

namespace zintari {

namespace {

int ValueOn(const QQuickItem* card)
{
    static const QHash<QString, int> words{{"Nul", 0},     {"Een", 1},      {"Twee", 2},      {"Drie", 3},
                                           {"Vier", 4},    {"Vijf", 5},     {"Zes", 6},       {"Zeven", 7},
                                           {"Acht", 8},    {"Negen", 9},    {"Tien", 10},     {"Elf", 11},
                                           {"Twaalf", 12}, {"Dertien", 13}, {"Vijftien", 15}, {"Twintig", 20},
                                           {"Dertig", 30}, {"Vijftig", 50}, {"Zestig", 60}};
    // A shown die decides first, by the last character of its picture name: "Dice_6" gives 6.
    // Otherwise a known word is looked up, and failing that the number text is read.
    for (const QQuickItem* part : NamedChildren(card)) {
        if (IsShown(part) && ShownPicture(part).startsWith("Dice_"))
            return ShownPicture(part).right(1).toInt();
    }
    const QString word = TextOf(FindChild(card, "WrittenText"));
    return words.contains(word) ? words[word] : TextOf(FindChild(card, "NumberText")).toInt();
}

ItemList CardsFromLowToHigh(const Harness& app)
{
    // The map sorts by value. Two cards of equal value would replace each other, and one would go
    // missing from the list.
    QMap<int, QQuickItem*> cards;
    for (QQuickItem* card : NamedChildren(app.Find("CenterPanel/AnswersPanel")))
        cards.insert(ValueOn(card), card);
    return cards.values();
}

using SequenceTest = AppTest;

TEST_F(SequenceTest, EveryQuestionHasOneOrderAndKeepsToItsLevel)
{
    using enum SequenceCard::Type;
    // The columns are the level, the number of cards, the lowest and highest plain number, and how
    // many different words and die faces must turn up.
    for (const auto& [level, length, lowest, highest, words, faces] :
         {std::array{1, 5, 0, 39, 0, 0}, {2, 6, -70, 69, 19, 0}, {3, 7, -99, 98, 19, 6}}) {
        std::map<SequenceCard::Type, std::set<int>> seen;
        SoakQuestions<SequenceManager>(app, "Sequence", level, [&, length = length](SequenceManager& rules) {
            const QList<SequenceCard>& cards = rules.currentQuestion();
            ASSERT_EQ(cards.size(), length);
            // Looks for a neighbour that is not higher than the one before it. Finding none means
            // the values strictly rise, so there are no duplicates and just one order.
            EXPECT_EQ(std::ranges::adjacent_find(cards, std::greater_equal{}, &SequenceCard::value),
                      cards.end());
            for (qsizetype i = 0; i < length; ++i) {
                EXPECT_EQ(rules.currentPositions().count(rules.currentPositions().at(i)), 1);
                seen[cards[i].type].insert(cards[i].value);
            }
        });
        EXPECT_EQ(*seen[Number].begin(), lowest);
        EXPECT_EQ(*seen[Number].rbegin(), highest);
        EXPECT_EQ(std::ssize(seen[Word]), words);
        EXPECT_EQ(std::ssize(seen[Die]), faces);
    }
}

MATCHER_P2(IsCard, type, value, "")
{
    return arg.type == type && arg.value == value;
}

TEST_F(SequenceTest, EachCardDrawsItsCellAndThenItsContentAndTheLowestTakesTheFirstCell)
{
    using enum SequenceCard::Type;
    SequenceManager& rules = SelectAtLevel<SequenceManager>(app, "Sequence", 3);
    {
        // For each card its cell, the draw of its type and its value; a taken cell or value is drawn again.
        const ScriptedRandom draws{{4, 0.49F, 3,                            // a number
                                    4, 0,     0.5F, 3, 0.75F, 3, 0.74F, 14, // cell taken, 3 twice, a word
                                    8, 1.0F,  -12,                          // a number
                                    2, 0.99F, 6,                            // a die
                                    6, 0.0F,  98,                           // a number
                                    1, 0.5F,  18,                           // the last word, 60
                                    3, 0.25F, -99},
                                   ScriptedRandom::Then::Generator};
        rules.PrepareNewGame();
    }
    EXPECT_THAT(rules.currentQuestion(),
                testing::ElementsAre(IsCard(Number, -99), IsCard(Number, -12), IsCard(Number, 3),
                                     IsCard(Die, 6), IsCard(Word, 15), IsCard(Word, 60), IsCard(Number, 98)));
    // The cards are sorted by value but the cells stay in the order drawn, so -99, the last card
    // made, lies on cell 4 in the middle. Cells run by rows from the top left: cell 6 is in the
    // first column of the third row, at (-300, -400).
    EXPECT_THAT(rules.currentPositions(),
                testing::ElementsAre(QPointF(0, 0), QPointF(-300, 400), QPointF(300, -400), QPointF(300, 400),
                                     QPointF(-300, -400), QPointF(0, 400), QPointF(-300, 0)));
}

TEST_F(SequenceTest, ADrawMakesTheFirstTypeWhoseThresholdLiesAboveIt)
{
    using enum SequenceCard::Type;
    // A draw equal to a threshold belongs to the next type: at level 3, 0.5 is a word and 0.75 a
    // die. A draw of 1.0 lies below no threshold and falls back to a number.
    for (const auto& [level, draw, type] : {std::tuple{1, 0.99F, Number},
                                            {1, 1.0F, Number},
                                            {2, 0.74F, Number},
                                            {2, 0.75F, Word},
                                            {2, 1.0F, Number},
                                            {3, 0.49F, Number},
                                            {3, 0.5F, Word},
                                            {3, 0.75F, Die},
                                            {3, 1.0F, Number}}) {
        SCOPED_TRACE(testing::Message() << "level " << level << ", draw " << draw);
        SequenceManager& rules = SelectAtLevel<SequenceManager>(app, "Sequence", level);
        {
            // Whatever the type, 5 is the value: a number, the word at index 5, or a die.
            const ScriptedRandom draws{{0, draw, 5}, ScriptedRandom::Then::Generator};
            rules.PrepareNewGame();
        }
        // The other cards come from the generator, so the scripted one may end up anywhere in the
        // sorted question.
        EXPECT_THAT(rules.currentQuestion(), testing::Contains(IsCard(type, 5)));
        EXPECT_EQ(rules.currentPositions().first(), QPointF(-300, 400));
    }
}

TEST_F(SequenceTest, ASecondTapOnACardOnlyClicksAndAWrongOneEndsTheQuestion)
{
    StartGame("Sequence", 1);
    app.Step(1);
    const ItemList cards = CardsFromLowToHigh(app);
    // Card 0 is right, its second tap changes nothing, card 2 is wrong because card 1 was due, and
    // the tap on card 1 comes after the end and makes no sound.
    for (const int index : {0, 0, 2, 1})
        app.Tap(cards[index]);
    EXPECT_THAT(app.recording().sounds,
                testing::ElementsAre("ButtonClick", "ButtonClick", "ButtonClick", "Incorrect"));

    // The verdict stays up for 1.4 seconds, and the next question must be there at 1.5.
    app.Step(1.4);
    EXPECT_TRUE(IsShown(FindChild(cards[0], "ClickedBackgroundImage")));
    EXPECT_FALSE(IsShown(FindChild(cards[1], "ClickedBackgroundImage")));
    EXPECT_TRUE(app.Shows("IncorrectIndicator"));
    EXPECT_EQ(app.Text("TopBar/ProgressText"), "1/8");
    app.Step(0.1);
    EXPECT_EQ(app.Text("TopBar/ProgressText"), "2/8");
}

} // namespace

void PlaySequence(Harness& app, Answers answers)
{
    for (int question = 1; question <= 8; ++question) {
        app.StepUntil([&] { return app.Text("TopBar/ProgressText").startsWith(QString::number(question)); });
        app.Step(THINKING_TIME);
        const ItemList cards = CardsFromLowToHigh(app);
        // To fail, the highest card alone is enough: it is due last, so tapping it first ends the
        // question.
        for (QQuickItem* card : answers == Answers::AllRight ? cards : cards.last(1))
            app.Tap(card);
    }
}

} // namespace zintari
