#pragma once

#include <QQuickItem>

namespace zintari {

/// Gives its visible children cells of one size, as large as its own size allows, in centred rows.
class FitGrid : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Rounding rounding MEMBER _rounding NOTIFY settingsChanged)
    /// 0 takes the number of columns that makes the cells largest.
    Q_PROPERTY(int columns MEMBER _columns NOTIFY settingsChanged)
    Q_PROPERTY(int spacing MEMBER _spacing NOTIFY settingsChanged)
    /// A cell's width divided by its height; 0 gives the cells all the height there is, whatever their width.
    Q_PROPERTY(qreal cellAspect MEMBER _cellAspect NOTIFY settingsChanged)
    Q_PROPERTY(qreal maxCellWidth MEMBER _maxCellWidth NOTIFY settingsChanged)
    /// Where the rows lie in the height that is left over: 0 at the top, 1 at the bottom.
    Q_PROPERTY(qreal gravity MEMBER _gravity NOTIFY settingsChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    /// How a cell's measures are rounded down.
    enum Rounding {
        /// To an even number, which falls on whole pixels at the usual half scale and keeps edges crisp.
        EvenCells,
        WholeCells,
        /// Not at all, for a grid whose cells must fill its width exactly.
        ExactCells,
    };
    Q_ENUM(Rounding)

    explicit FitGrid(QQuickItem* parent = nullptr);

    int count() const { return _count; }

signals:
    void settingsChanged();
    void countChanged();

protected:
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    qreal CellWidthFor(int columns) const;
    int BestColumns() const;

    qreal Rounded(qreal measure) const;

    Rounding _rounding = EvenCells;
    int _columns = 0;
    int _spacing = 24;
    qreal _cellAspect = 1;
    qreal _maxCellWidth = std::numeric_limits<qreal>::infinity();
    qreal _gravity = 0.5;
    int _count = 0;
};

} // namespace zintari
