/*
 * Guards the word lists and the stores from which the three word games draw. The plain tests hold
 * the lists against the system's Dutch dictionary and look for words with the same letters, which
 * LetterRain could not tell apart. The tests on WordStoreTest run with the application started,
 * and check which list goes to which game and level, and that playing uses up no words. They
 * refill or empty the shared managers as they go.
 */
#include "games/language/words/WordList.h"
#include "games/Catalogue.h"
#include "games/InitGameDataCommands.h"
#include "games/language/WordGames.h"
#include "games/language/anagrams/AnagramsManager.h"
#include "games/language/letterrain/LetterRainManager.h"
#include "games/language/wordsearcher/WordSearcherManager.h"
#include "support/AppTest.h"

#include <QFile>
#include <QRegularExpression>

namespace zintari {

namespace {

using testing::IsEmpty;

QSet<QString> DutchDictionary()
{
    QFile file("/usr/share/dict/dutch");
    // A failure is reported but does not stop the test; with nothing read, each word would then be
    // listed as unknown too.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "The package wdutch is missing";
    const QStringList words = QString::fromUtf8(file.readAll()).split(u'\n');
    return {words.begin(), words.end()};
}

TEST(WordListTest, EveryListHoldsItsShareOfDifferentDutchWords)
{
    const struct
    {
        int length;
        // The number of words with at least one accented letter, not the number of such letters.
        int accented;
        // The only letters outside a to z that words of this length may have.
        const char* accents;
    } lists[] = {{5, 27, "èéêëïñöûü"}, {6, 21, "èéêëïñöü"},  {7, 19, "èéêëïñöûü"},
                 {8, 13, "èéêëïñöü"},  {9, 12, "èéêëïñöûü"}, {10, 14, "èéêëïñöü"}};

    const QSet<QString> dictionary = DutchDictionary();
    const QRegularExpression accent("[^a-z]");
    for (const auto& list : lists) {
        SCOPED_TRACE(list.length);
        QStringList words = WordsOfLength(list.length);
        EXPECT_EQ(words.removeDuplicates(), 0);
        EXPECT_EQ(words.size(), 1500);
        EXPECT_EQ(words.filter(accent).size(), list.accented);

        // For length 6 this becomes ^[a-zèéêëïñöü]{6}$. Lengths count UTF-16 units, so an accent
        // stored as a separate character fails.
        const QRegularExpression form(QStringLiteral("^[a-z%1]{%2}$").arg(list.accents).arg(list.length));
        // Good words are removed, so that whatever is left is the list of offenders and gets
        // printed when the check fails. A word also needs three different letters.
        words.removeIf([&](const QString& word) {
            return form.match(word).hasMatch() && dictionary.contains(word) &&
                   QSet<QChar>(word.begin(), word.end()).size() >= 3;
        });
        EXPECT_THAT(words, IsEmpty());
    }
}

// That game accepts only the word that it drew.
TEST(WordListTest, NoTwoLetterRainWordsHaveTheSameLetters)
{
    // One table serves all three lengths, as words of unequal length never have the same sorted
    // letters.
    QHash<QString, QString> wordByLetters;
    // Storing the word hands back what was there before: an empty string for new letters, or else
    // the earlier word, which the failure then names.
    for (const QString& word : WordsOfLength(6) + WordsOfLength(8) + WordsOfLength(10))
        EXPECT_EQ(std::exchange(wordByLetters[SortedLetters(word)], word), "") << word.toStdString();
}

// A player who sees another everyday word in the falling letters would be told that he is wrong. Words whose
// letters spell only rare ones are listed, with those, beside this test.
TEST(WordListTest, NoLetterRainWordSpellsAnotherWordThatAPlayerWouldSee)
{
    QHash<QString, QStringList> dictionaryByLetters;
    QFile dictionary("/usr/share/dict/dutch");
    ASSERT_TRUE(dictionary.open(QIODevice::ReadOnly)) << "The package wdutch is missing";
    for (const QString& word : QString::fromUtf8(dictionary.readAll()).split(u'\n')) {
        // Entries with a capital, such as names, are left out, as a player would not take them for
        // an answer.
        if (!word.isEmpty() && word == word.toLower())
            dictionaryByLetters[SortedLetters(word)].append(word);
    }

    QFile rareFile(ZINTARI_SOURCE_DIR "/tests/games/language/RareAnagrams.txt");
    ASSERT_TRUE(rareFile.open(QIODevice::ReadOnly));
    QSet<QString> rare;
    for (const QString& line : QString::fromUtf8(rareFile.readAll()).split(u'\n')) {
        // Only the part before the first tab counts here; the rest of the line is for the reader.
        if (!line.isEmpty() && !line.startsWith(u'#'))
            rare.insert(line.section(u'\t', 0, 0));
    }

    for (const QString& word : WordsOfLength(6) + WordsOfLength(8) + WordsOfLength(10)) {
        QStringList others = dictionaryByLetters.value(SortedLetters(word));
        others.removeAll(word);
        if (!others.isEmpty()) {
            // Taking the word out does two things: it tells whether the word was listed, and it
            // leaves in the set just those entries that were not needed, for the check at the end.
            EXPECT_TRUE(rare.remove(word))
                << word.toStdString() << " also spells " << others.join(u' ').toStdString();
        }
    }
    EXPECT_THAT(rare, IsEmpty()) << "listed as rare, but in no list or spelling no other word";
}

using WordStoreTest = AppTest;

TEST_F(WordStoreTest, StartUpGivesEachLevelItsList)
{
    for (int level = 1; level <= 3; ++level) {
        // Levels 1 to 3 give LetterRain the lengths 6, 8 and 10, and the other two games 5, 7 and
        // 9.
        EXPECT_EQ(LetterRainManager::Instance().registeredWords(level), WordsOfLength(4 + 2 * level));
        EXPECT_EQ(AnagramsManager::Instance().registeredWords(level), WordsOfLength(3 + 2 * level));
        EXPECT_EQ(WordSearcherManager::Instance().registeredWords(level), WordsOfLength(3 + 2 * level));
    }
}

TEST_F(WordStoreTest, EachWordsCommandFillsTheStoreOfItsOwnGameOnly)
{
    const auto storeSizes = [] {
        return std::array{LetterRainManager::Instance().registeredWords(1).size(),
                          AnagramsManager::Instance().registeredWords(1).size(),
                          WordSearcherManager::Instance().registeredWords(1).size()};
    };
    const struct
    {
        void (*execute)(const GameCatalogue&);
        // In the order of storeSizes: LetterRain, Anagrams, WordSearcher.
        std::array<qsizetype, 3> filled;
    } commands[] = {{InitLetterRainWordsCommand::Execute, {1500, 0, 0}},
                    {InitAnagramsWordsCommand::Execute, {0, 1500, 0}},
                    {InitWordSearcherWordCommand::Execute, {0, 0, 1500}}};
    for (const auto& command : commands) {
        // Start-up has already filled the stores, so they are emptied before each command; a zero
        // then proves that the command left that store alone.
        LetterRainManager::Instance().Init();
        AnagramsManager::Instance().Init();
        WordSearcherManager::Instance().Init();
        command.execute(Catalogue());
        EXPECT_EQ(storeSizes(), command.filled);
    }
}

TEST_F(WordStoreTest, AGameAsksEightDifferentWordsAndLeavesTheStoreWhole)
{
    const QStringList eight = WordsOfLength(5).first(8);
    AnagramsManager& rules = AnagramsManager::Instance();
    rules.Init();
    for (const QString& word : eight)
        rules.RegisterWord(1, word);

    // With exactly eight words in the store, a game must ask each of them once. The second game
    // would come up short if the first had taken words out.
    for (int game = 0; game < 2; ++game) {
        StartGame("Anagrams", 1);
        QStringList asked;
        for (; rules.questionsProgress() < 8; rules.AdvanceToNextQuestion())
            asked.append(rules.currentWord());
        EXPECT_THAT(asked, testing::UnorderedElementsAreArray(eight));
    }
}

} // namespace

} // namespace zintari
