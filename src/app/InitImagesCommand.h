#pragma once

#include <QtGlobal>

namespace zintari {

/// Hands the picture ids to the games that draw pictures.
struct InitImagesCommand
{
    static void Execute();
};

} // namespace zintari
