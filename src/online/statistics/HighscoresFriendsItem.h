#pragma once

#include "engine/Element.h"
#include "framework/resources/InstanceList.h"
#include "online/wire/Records.h"

namespace zintari {

/// The player's high score ranked among those of the friends. Of a long list it shows the top and
/// the player's neighbours.
class HighscoresFriendsItem : public Element
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// The positions that are shown of `count` entries, of which the player's is at `playerPosition`.
    static QList<int> LimitHighscoresToDisplay(int count, int playerPosition);

    /// With the statistics that were last received.
    void FillWithHighscores();
    void Hide() { _rows.Clear(); }

private:
    void AddRow(const UserScore& entry, int rank, bool isCurrentUser);

    InstanceList<> _rows;
};

} // namespace zintari
