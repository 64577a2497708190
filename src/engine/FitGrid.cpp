/*
 * Lays out visible children in a polish pass, which changes of size, settings, children or their
 * visibility request. The pass counts the cells, settles the columns, derives one cell size and
 * then places the rows. The count must be stored first, because the measuring methods read it.
 */
#include "engine/FitGrid.h"

#include <cmath>

namespace zintari {

namespace {

int RowsFor(int count, int columns)
{
    // Rounds up, so 7 cells in 3 columns take 3 rows.
    return (count + columns - 1) / columns;
}

// Even measures fall on whole pixels at the usual half scale, which keeps edges crisp.
qreal Even(qreal value)
{
    return 2 * std::floor(value / 2);
}

} // namespace

FitGrid::FitGrid(QQuickItem* parent) : QQuickItem(parent)
{
    connect(this, &FitGrid::settingsChanged, this, &QQuickItem::polish);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::polish);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::polish);
}

void FitGrid::itemChange(ItemChange change, const ItemChangeData& data)
{
    // A child's visibility is watched only while it is in the grid; a removed one must no longer
    // cause layouts here.
    QQuickItem::itemChange(change, data);
    if (change == ItemChildAddedChange)
        connect(data.item, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
    else if (change == ItemChildRemovedChange)
        data.item->disconnect(this);
    else
        return;
    polish();
}

void FitGrid::updatePolish()
{
    QList<QQuickItem*> cells = childItems();
    // A repeater is itself a child item but shows nothing, so it must not take up a cell.
    cells.removeIf(
        [](const QQuickItem* child) { return !child->isVisible() || child->inherits("QQuickRepeater"); });
    if (const auto count = static_cast<int>(cells.size()); std::exchange(_count, count) != count)
        emit countChanged();
    if (cells.isEmpty())
        return;

    const int columns = _columns > 0 ? _columns : BestColumns();
    const qreal cellWidth = Rounded(std::max<qreal>(0, CellWidthFor(columns)));
    const qreal fullHeight = (height() + _spacing) / RowsFor(_count, columns) - _spacing;
    const QSizeF cell(cellWidth,
                      Rounded(std::max<qreal>(0, _cellAspect > 0 ? cellWidth / _cellAspect : fullHeight)));
    const QSizeF pitch = cell + QSizeF(_spacing, _spacing);
    // The added spacing makes up for the gap that the last row's pitch counts in excess.
    const qreal top = Even((height() + _spacing - RowsFor(_count, columns) * pitch.height()) * _gravity);

    for (int i = 0; i < _count; ++i) {
        const int row = i / columns;
        // A last row that is not full is centred by its own number of cells: 5 in 3 columns leave
        // 2.
        const int cellsInRow = std::min(columns, _count - row * columns);
        const qreal left = Even((width() + _spacing - cellsInRow * pitch.width()) / 2);
        cells[i]->setPosition({left + (i % columns) * pitch.width(), top + row * pitch.height()});
        cells[i]->setSize(cell);
    }
}

qreal FitGrid::CellWidthFor(int columns) const
{
    // There is one gap fewer than columns: width 100 with spacing 10 and 2 columns gives 110 / 2 -
    // 10 = 45.
    const qreal byWidth = (width() + _spacing) / columns - _spacing;
    if (_cellAspect <= 0)
        return std::min(byWidth, _maxCellWidth);
    const qreal byHeight = ((height() + _spacing) / RowsFor(_count, columns) - _spacing) * _cellAspect;
    return std::min({byWidth, byHeight, _maxCellWidth});
}

qreal FitGrid::Rounded(qreal measure) const
{
    switch (_rounding) {
    case EvenCells:
        return Even(measure);
    case WholeCells:
        return std::floor(measure);
    case ExactCells:
        break;
    }
    return measure;
}

int FitGrid::BestColumns() const
{
    int best = 1;
    for (int columns = 2; columns <= _count; ++columns) {
        // A tie keeps the fewer columns. Two square cells without spacing in 400 by 200 are 100
        // wide in one column and 200 in two, so two win.
        if (CellWidthFor(columns) > CellWidthFor(best))
            best = columns;
    }
    return best;
}

} // namespace zintari
