#pragma once

#include "framework/items/AnimatedFeedbackIcon.h"
#include "framework/resources/InstanceList.h"
#include "gameflow/play/GameView.h"
#include "games/attention/sequence/SequenceItem.h"

namespace zintari {

/// The screen of Laag naar hoog. A question ends with its last card or its first wrong one.
class SequenceView : public GameView
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Show() override;
    void Hide() override;
    Q_INVOKABLE void HandleRowPitchChanged();

protected:
    void Init() override;

private:
    void SetupNextQuestion();
    void PlaceCards();
    void HandleItemSelected(int value);
    void HideLastQuestion();
    void ContinueOrEndGame();

    QQuickItem* _answersPanel = nullptr;
    FeedbackIcons _feedbackIcons;
    InstanceList<SequenceItem> _answerItems;
    /// The values tapped in this question, in order.
    QList<int> _answer;
};

} // namespace zintari
