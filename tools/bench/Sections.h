#pragma once

#include "Report.h"

namespace zintari::bench {

void MeasureStart(Report& report);
/// The renderer that the app picks in a window without a graphics card, beside the software renderer.
void MeasureRenderer(Report& report);
void MeasureStillScreen(Report& report);
void MeasureMainMenu(Report& report);
/// Reads this process's peak memory, so it runs before the sections that are not play.
void MeasureFrames(Report& report);
void MeasureMemoryGrowth(Report& report);
void MeasureServer(Report& report);

} // namespace zintari::bench
