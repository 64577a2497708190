#pragma once

#include "gameflow/catalogue/GameModule.h"

namespace zintari {

/// Every game of the app, in the order in which their rules start.
const GameCatalogue& Catalogue();

} // namespace zintari
