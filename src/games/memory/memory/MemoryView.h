#pragma once

#include "framework/resources/InstanceList.h"
#include "gameflow/play/GameView.h"
#include "games/memory/memory/MemoryAnswerItem.h"

namespace zintari {

class MemoryTargetItem;

/// The screen of Zoekplaatje: it deals the cards, lets them be studied, and asks for each picture.
class MemoryView : public GameView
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
    void DealCards();
    void StartStudyTime();
    void AskFirstQuestion();
    void AskQuestion();
    void HandleAnswerItemSelected(MemoryAnswerItem* selected);
    void TurnAnswerDown(MemoryAnswerItem* correct, MemoryAnswerItem* selected);
    void ContinueOrEndGame();

    MemoryTargetItem* _targetItem = nullptr;
    QQuickItem* _targetNameText = nullptr;
    QQuickItem* _answerItemsPanel = nullptr;
    InstanceList<MemoryAnswerItem> _answerItems;
};

} // namespace zintari
