/*
 * Lays out a FitGrid from inline QML and checks the size of each cell against a table. A row of
 * the table gives the board, the margin round the grid, the grid's own properties, the number of
 * cells and the cell expected. The counts are squares, so there are as many rows as columns.
 */
#include "support/AppTest.h"
#include "support/InlineLayout.h"

namespace zintari {

namespace {

using FitGridTest = AppTest;

TEST_F(FitGridTest, CellsAreRoundedAsTheGridAsks)
{
    struct Case
    {
        QSize board;
        int margin;
        const char* grid;
        int cells;
        QSizeF cell;
    };
    // Match's tiles lie on a board with a margin of one spacing; Tile's fit each way; by default a cell is
    // square and even.
    const char* const match = "spacing: 10; rounding: FitGrid.ExactCells";
    // A cellAspect of 0 lets width and height differ, each rounded down: with 16 cells, (987 - 3 *
    // 18) / 4 is 233.25 and (909 - 3 * 18) / 4 is 213.75, which gives 233 by 213.
    const char* const tile = "spacing: 18; rounding: FitGrid.WholeCells; cellAspect: 0";
    // The shorter side decides: 213.75 goes down to the even 212, not to 213.
    const char* const plain = "spacing: 18";
    // For 16 of Match's tiles, 310 less two margins and three gaps of 10 leaves 260, a quarter of
    // which is 65.
    for (const auto& [board, margin, grid, cells, cell] : {Case{{310, 310}, 10, match, 9, {90, 90}},
                                                           {{310, 310}, 10, match, 16, {65, 65}},
                                                           {{310, 310}, 10, match, 25, {50, 50}},
                                                           {{987, 909}, 0, tile, 16, {233, 213}},
                                                           {{987, 909}, 0, tile, 25, {183, 167}},
                                                           {{987, 909}, 0, tile, 36, {149, 136}},
                                                           {{987, 909}, 0, plain, 16, {212, 212}}}) {
        SCOPED_TRACE(testing::Message() << grid << ", " << cells << " cells");
        QQuickItem* item = MakeItem(QStringLiteral("Item {\n"
                                                   "    width: %1; height: %2\n"
                                                   "    FitGrid {\n"
                                                   "        anchors { fill: parent; margins: %3 }\n"
                                                   "        columns: Math.round(Math.sqrt(count))\n"
                                                   "        %4\n"
                                                   "        Repeater { model: %5; Item {} }\n"
                                                   "    }\n"
                                                   "}")
                                        .arg(board.width())
                                        .arg(board.height())
                                        .arg(margin)
                                        .arg(grid)
                                        .arg(cells)
                                        .toUtf8());
        QQuickItem* fitGrid = item->childItems().first();
        // Items are laid out when they are polished, which is forced here because no frame is
        // awaited.
        fitGrid->ensurePolished();
        for (const QQuickItem* child : fitGrid->childItems()) {
            // The Repeater is itself a child item of the grid, but not a cell.
            if (!child->inherits("QQuickRepeater")) {
                EXPECT_EQ(child->width(), cell.width());
                EXPECT_EQ(child->height(), cell.height());
            }
        }
        delete item;
    }
}

} // namespace

} // namespace zintari
