#pragma once

#include "framework/views/View.h"

namespace zintari {

class GameRules;

/// The base of every game's screen: the music, the top bar, the pause, and the way to the end screen.
/// Its layout is built on GameFrame.qml.
///
/// `Init` puts the frame's elements in `_elements`; a game adds its own. Hiding stops the music, the
/// timer and its tick.
class GameView : public View
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    void Show() override;
    void Hide() override;
    void GoBack() override;
    Q_INVOKABLE void HandlePauseButtonClicked();

    /// The click sound, and the report of a tap on something in the selected game.
    static void ReportGameClick(const QString& controlName);

protected:
    void Init() override;
    /// Does nothing: each game unlocks input, with `EnablePause`, at a moment of its own.
    void HandleElementsShown() override {}
    /// Also ends the music, with its closing sound.
    void HideElements(Action next) override;
    /// Leaves for the screen that follows the finished game.
    virtual void LeaveFinishedGame(const QString& viewName);

    /// Lifts the lock that the count-down left.
    static void EnablePause();
    /// An empty id empties the line.
    void SetInstructions(const QString& textId);
    /// "3/8" during the third of eight questions.
    void ShowProgress(const GameRules& rules);
    void ShowProgress(int number, int amount);
    /// Locks input and submits the score; the end screen follows when that is done.
    static void FinishGame(GameRules& rules);
    /// Moves on to the next question, or after the last one finishes the game and returns false.
    static bool AdvanceOrFinishGame(GameRules& rules);

private:
    void HandleScoreSubmitted();
    /// A step of the daily test that the server did not take is due again.
    void HandleScoreRefused();
    static void OpenPausePopup();
};

} // namespace zintari
