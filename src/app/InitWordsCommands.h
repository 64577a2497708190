#pragma once

#include <QtGlobal>

// These hand the built-in words to the language games.

namespace zintari {

struct InitLetterRainWordsCommand
{
    static void Execute();
};

struct InitAnagramsWordsCommand
{
    static void Execute();
};

struct InitWordSearcherWordCommand
{
    static void Execute();
};

} // namespace zintari
