#pragma once

#include "gameflow/play/GameRules.h"

namespace zintari {

/// The rules of Eenlingen: one picture of a field occurs only once. The game has no levels, no clock and
/// no points; it only counts right answers. No menu lists it.
class UniqueManager final : public Singleton<UniqueManager>, public GameRules
{
public:
    static constexpr int IMAGES_PANEL_SIZE = 30;

    UniqueManager() : GameRules(Gametype::UNIQUE) {}

    void RegisterImage(const QString& imageID) { _imageIDs.append(imageID); }
    /// Also draws the first field.
    void PrepareNewGame();
    void SetupField();
    /// Counts the answer when it is right.
    bool CheckAnswer(const QString& answer);

    /// The picture in every cell; an empty id is an empty cell.
    const QStringList& grid() const { return _grid; }

private:
    QStringList _imageIDs;
    QStringList _grid;
    QString _singular;
};

} // namespace zintari
