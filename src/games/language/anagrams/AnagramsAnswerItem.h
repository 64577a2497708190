#pragma once

#include "framework/items/AppearingTextItem.h"
#include "framework/items/ExpandingItem.h"
#include "games/language/anagrams/AnagramsQuestion.h"

namespace zintari {

/// An answer button: the place for its verdict, and next to that its scramble.
class AnagramsAnswerItem : public ExpandingItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// Collapsed, empty and without a verdict.
    void Show();
    /// The scramble is still to be revealed.
    void UpdateForContent(const AnagramsAnswerOption& answerOption);
    /// Shows a tick, or a cross and the letter that is there once too often; the next call takes the mark
    /// away.
    void ToggleCorrectnessIndicator();
    void HideText();

    AppearingTextItem* appearingTextItem() const { return _appearingTextItem; }

    Q_INVOKABLE void HandlebuttonClicked();

signals:
    void OnSelected(const QString& answer);

protected:
    void Init() override;

private:
    void HideCorrectnessIndicator();

    AppearingTextItem* _appearingTextItem = nullptr;
    QQuickItem* _correctIndicator = nullptr;
    QQuickItem* _incorrectIndicator = nullptr;
    AnagramsAnswerOption _answerOption;
};

} // namespace zintari
