#pragma once

#include "framework/views/View.h"
#include "gameflow/catalogue/GamesManager.h"

namespace zintari {

class Graph;
class HighscoresFriendsItem;

/// The player's statistics, a page for each game and one for the daily test. Every page is fetched
/// when it is turned to.
class GameStatisticsView : public View
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int pageCount READ pageCount NOTIFY pageChanged)
    Q_PROPERTY(int currentGameIndex READ currentGameIndex NOTIFY pageChanged)

public:
    void Show() override;
    void Hide() override;
    void GoBack() override;

    Q_INVOKABLE void HandlePrevButtonClicked();
    Q_INVOKABLE void HandleNextButtonClicked();
    Q_INVOKABLE void HandleFriendsManagementButtonClicked();

    int pageCount() const { return static_cast<int>(_gameList.size()); }
    int currentGameIndex() const { return _currentGameIndex; }

signals:
    void pageChanged();

protected:
    void Init() override;

private:
    const Game& currentGame() const { return *_gameList.at(_currentGameIndex); }
    void SelectPage(int index);
    void TurnPage(int step);
    void ClearPage();
    void GetGameStatistics();
    void HandleGameStatisticsReceived();

    Graph* _graph = nullptr;
    HighscoresFriendsItem* _highscoresFriendsItem = nullptr;
    QQuickItem* _headerText = nullptr;
    QQuickItem* _friendsPercentage = nullptr;
    QQuickItem* _agePercentage = nullptr;
    /// What stays while a page is turned, and what goes.
    ItemList _controls;
    ItemList _page;

    GamesManager::GameList _gameList;
    int _currentGameIndex = 0;
};

} // namespace zintari
