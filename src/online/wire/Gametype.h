#pragma once

namespace zintari {

/// The kinds of game. The numbers travel on the wire and are stored, so they never change.
enum class Gametype : int {
    GROCERIES = 1,
    MEMORY = 2,
    CORRECTION = 3,
    UNIQUE = 4,
    LETTER_RAIN = 5,
    LETTER_RAIN_ALT = 6,
    MATCH = 7,
    ANAGRAMS = 8,
    TILE = 9,
    SEQUENCE = 10,
    MATH_TILES = 11,
    TILE_SUM = 12,
    DAILY_TEST = 13,
    GROCERY_COUNTER = 14,
    WORD_SEARCHER = 15,
    SORTING = 16,
    PATHFINDER = 17,
    /// The highest number in use: a new kind takes the next one and moves this along.
    LAST = PATHFINDER,
};

/// Any integer read from the wire becomes a Gametype, also one that names no game.
constexpr bool IsKnownGametype(Gametype gametype)
{
    return gametype >= Gametype::GROCERIES && gametype <= Gametype::LAST;
}

/// The highest score that a game of the kind can give: every answer right at level 3, each given the
/// moment its question shows, so that the whole bonus window is left. A game's score is its base score
/// and its bonus, each times the level's multiplier; a change to a game's scoring must change this too.
/// 0 for a number that names no game.
constexpr int HighestScore(Gametype gametype)
{
    switch (gametype) {
    // 8 x 100 base; the recall's 120 s at 4 points a second once; times 2.
    case Gametype::GROCERIES:
        return 2 * (800 + 120 * 4);
    // 12 pairs at 800 / 12 = 66; 2.8 s at 11 points a second, 31 a pair; times 2.
    case Gametype::MEMORY:
        return 2 * 12 * (66 + 31);
    // 8 x 100; 11.5 s at 6 points a second, 69 an answer; times 2.
    case Gametype::CORRECTION:
        return 2 * 8 * (100 + 69);
    // Gives no points.
    case Gametype::UNIQUE:
        return 0;
    // 8 x 100; 5 points for each of a word's 10 letters; times 2.
    case Gametype::LETTER_RAIN:
    case Gametype::LETTER_RAIN_ALT:
        return 2 * 8 * (100 + 10 * 5);
    // 8 x 100; 12 s at 10 points a second; times 2.
    case Gametype::MATCH:
        return 2 * 8 * (100 + 120);
    // 8 x 100; 14 s at 10 points a second; times 2.
    case Gametype::ANAGRAMS:
        return 2 * 8 * (100 + 140);
    // 8 x 100; 6.1 s at 20 points a second, 122 an answer; times 2.
    case Gametype::TILE:
        return 2 * 8 * (100 + 122);
    // 8 x 100; 9.5 s at 10 points a second; times 2.
    case Gametype::SEQUENCE:
        return 2 * 8 * (100 + 95);
    // 8 x 100; 13 s at 8 points a second; times 2.
    case Gametype::MATH_TILES:
        return 2 * 8 * (100 + 104);
    // 8 x 2 x 100; 16 s at 5 points a second, times 2 per answer; not scaled again.
    case Gametype::TILE_SUM:
        return 8 * (200 + 160);
    // The best of each step: Anagrams, Memory, Tile, and Groceries.
    case Gametype::DAILY_TEST:
        return HighestScore(Gametype::ANAGRAMS) + HighestScore(Gametype::MEMORY) +
               HighestScore(Gametype::TILE) + HighestScore(Gametype::GROCERIES);
    // 8 x 100; 3 s at 9 points a second; times 2.
    case Gametype::GROCERY_COUNTER:
        return 2 * 8 * (100 + 27);
    // 8 x 2 x 100; 18 s at 2.6 points a second, 47 a word; not scaled again.
    case Gametype::WORD_SEARCHER:
        return 8 * (200 + 47);
    // 8 x 100; 31 s at 3 points a second, 93 an answer; no multiplier.
    case Gametype::SORTING:
        return 8 * (100 + 93);
    // 8 x 2 x 100; 16.5 s at 3.2 points a second, 53 an answer; not scaled again.
    case Gametype::PATHFINDER:
        return 8 * (200 + 53);
    }
    return 0;
}

} // namespace zintari
