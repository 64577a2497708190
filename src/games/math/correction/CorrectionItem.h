#pragma once

#include "framework/items/ExpandingItem.h"

namespace zintari {

class AppearingTextItem;
class TimeBarItem;

/// The card with the equation and the time bar. Its feedback judges the shown result, not the player.
class CorrectionItem : public ExpandingItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// Collapsed and empty.
    void Show();
    /// Types out the current equation, then its shown result.
    void RevealEquation();
    /// Says whether the shown result is right; a wrong one is then struck out and corrected.
    void StartFeedbackAnimation();
    void HideEquation();

signals:
    void OnRevealFullEquationCompleted();
    void OnFeedbackAnimationCompleted();
    void OnHideFullEquationCompleted();

protected:
    void Init() override;

private:
    void ShowVerdict();
    void ShowCorrectSolution();
    void HideFeedback();
    void HandleHideEquationTextCompleted();

    AppearingTextItem* _equationText = nullptr;
    AppearingTextItem* _solutionText = nullptr;
    AppearingTextItem* _correctSolutionText = nullptr;
    QQuickItem* _crossout = nullptr;
    QQuickItem* _feedbackText = nullptr;
    TimeBarItem* _timeBar = nullptr;
};

} // namespace zintari
