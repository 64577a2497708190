#pragma once

#include "framework/items/AnimatedFeedbackIcon.h"
#include "gameflow/play/GameView.h"

namespace zintari {

class LetterItem;
class LetterRainWordItem;

/// The screen of Letterwirwar: it scatters each word's letters, and fills a box at every tap.
class LetterRainView : public GameView
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Show() override;
    void Hide() override;

protected:
    void Init() override;

private:
    void StartQuestion();
    void HandleLetterClicked(const QString& letter);
    void HandleQuestionTimedOut();
    void ShowVerdict(bool correct);
    void HandleFeedbackEnd();
    void HideLetterItems();

    LetterRainWordItem* _wordItem = nullptr;
    /// Tile i holds letter i of the word; only the spots are random.
    QList<LetterItem*> _letterItems;
    QQuickItem* _feedbackText = nullptr;
    FeedbackIcons _feedbackIcons;
};

} // namespace zintari
