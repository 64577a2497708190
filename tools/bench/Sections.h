#pragma once

#include "Report.h"

namespace zintari::bench {

void MeasureStart(Report& report);
void MeasureStillScreen(Report& report);
void MeasureMainMenu(Report& report);
/// Reads this process's peak memory, so it runs before the sections that are not play.
void MeasureFrames(Report& report);
void MeasureMemoryGrowth(Report& report);
void MeasureServer(Report& report);

} // namespace zintari::bench
