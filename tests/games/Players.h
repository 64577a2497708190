#pragma once

#include "support/harness/Harness.h"

namespace zintari {

enum class Answers { AllRight, AllWrong };

/// Plays the game whose screen has just been shown by real taps, up to and including its last answer.
/// A player thinks for `THINKING_TIME` before each answer, so that the time bonus can be worked out.
using Player = void (*)(Harness& app, Answers answers);
inline constexpr double THINKING_TIME = 1;

// Memory games
void PlayGroceries(Harness& app, Answers answers);
/// Its two phases, which the daily test plays apart. The study gives the names that were to be read.
QStringList StudyGroceries(Harness& app);
void RecallGroceries(Harness& app, QStringList names, Answers answers);
void PlayMemory(Harness& app, Answers answers);
void PlayTile(Harness& app, Answers answers);
void PlayPathFinder(Harness& app, Answers answers);

// Math games
void PlayCorrection(Harness& app, Answers answers);
void PlayMathTiles(Harness& app, Answers answers);
void PlayTileSum(Harness& app, Answers answers);

// Attention games
void PlayMatch(Harness& app, Answers answers);
void PlaySequence(Harness& app, Answers answers);
void PlayGroceryCounter(Harness& app, Answers answers);
void PlaySorting(Harness& app, Answers answers);
void PlayUnique(Harness& app, Answers answers);

// Language games
void PlayLetterRain(Harness& app, Answers answers);
void PlayAnagrams(Harness& app, Answers answers);
void PlayWordSearcherByTaps(Harness& app, Answers answers);
void PlayWordSearcherByDrags(Harness& app, Answers answers);

} // namespace zintari
