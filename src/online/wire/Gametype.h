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

} // namespace zintari
