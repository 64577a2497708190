#pragma once

#include "framework/resources/InstanceList.h"
#include "gameflow/play/GameView.h"
#include "games/language/anagrams/AnagramsAnswerItem.h"

namespace zintari {

/// The screen of Anagrammenspel: it types out each word and its scrambles, and shows every verdict.
class AnagramsView : public GameView
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Show() override;

protected:
    void Init() override;
    void HandleElementsShown() override { EnablePause(); }

private:
    void SetupNextQuestion();
    void StartAnsweringPhase();
    void HandleAnswerClicked(const QString& answer);
    void HandleFeedbackDelay();
    void HideQuestion();

    AppearingTextItem* _wordBar = nullptr;
    QQuickItem* _answerPanel = nullptr;
    InstanceList<AnagramsAnswerItem> _answers;
};

} // namespace zintari
