#pragma once

#include "gameflow/play/GameView.h"

namespace zintari {

class CorrectionFeedbackButton;
class CorrectionItem;

/// The screen of Correctiespel. After an answer or a time-out the card gives its verdict on the sum,
/// and then the tapped button gives its own on the player.
class CorrectionView : public GameView
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Show() override;
    void Hide() override;

    Q_INVOKABLE void HandleCorrectButtonClicked() { Answer(_correctButton); }
    Q_INVOKABLE void HandleIncorrectButtonClicked() { Answer(_incorrectButton); }

protected:
    void Init() override;

private:
    void AskQuestion();
    void OpenQuestion();
    void Answer(CorrectionFeedbackButton* button);
    void CloseQuestion();
    void ShowButtonFeedback();
    void ClearQuestion();
    void ContinueOrEndGame();

    CorrectionItem* _correctionItem = nullptr;
    QQuickItem* _answerPanel = nullptr;
    CorrectionFeedbackButton* _correctButton = nullptr;
    CorrectionFeedbackButton* _incorrectButton = nullptr;
    /// Null until the tap, and so after a time-out.
    CorrectionFeedbackButton* _selectedButton = nullptr;
    bool _answeredCorrectly = false;
};

} // namespace zintari
