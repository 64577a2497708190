#pragma once

#include "framework/items/AnimatedFeedbackIcon.h"
#include "gameflow/play/GameView.h"

namespace zintari {

class TimeBarItem;
class WordSearcherGrid;

/// The screen of Woordzoeker: a word over a grid, until the word is found or the time is up.
class WordSearcherView : public GameView
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Show() override;
    void Hide() override;

protected:
    void Init() override;
    void HandleElementsShown() override;
    void HideElements(Action next) override;

private:
    void ShowQuestion();
    void HandleChainOffered(const QList<int>& cells);
    void ShowFeedback(bool correct);
    void HandleFeedbackDisplayCompleted();
    void HideQuestion();
    ItemList questionElements() const;

    WordSearcherGrid* _grid = nullptr;
    QQuickItem* _targetWordText = nullptr;
    TimeBarItem* _timeBar = nullptr;
    FeedbackIcons _feedbackIcons;
};

} // namespace zintari
