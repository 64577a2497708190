#pragma once

#include "framework/items/AnimatedFeedbackIcon.h"
#include "gameflow/play/GameView.h"

namespace zintari {

class MathTilesItem;

/// The screen of Rekentegels: it lays out each equation, and has it judged once all its tiles are filled.
class MathTilesView : public GameView
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Show() override;

protected:
    void Init() override;

private:
    void ShowEquation();
    void JudgeWhenFilled();
    void ShowFeedback(bool correct);
    void HideQuestion();

    QList<MathTilesItem*> _mathTilesItems;
    QQuickItem* _correctAnswerText = nullptr;
    FeedbackIcons _feedbackIcons;
};

} // namespace zintari
