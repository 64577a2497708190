#pragma once

#include "framework/items/ExpandingItem.h"

namespace zintari {

class AppearingTextObjectsItem;
class TimeBarItem;

/// The hidden word as a row of letter boxes, over the time bar.
class LetterRainWordItem : public ExpandingItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// Collapsed, with that many boxes.
    void Show(int wordLength);
    /// One character per box; a blank leaves its box empty.
    void ShowWord(const QString& word);
    void ReplaceFirstBlank(const QString& letter);
    /// What the boxes hold, in capitals and blanks.
    const QString& FullWord() const { return _word; }

    void StartQuestionReveal();
    void StartQuestionHide();
    void ResetTimeBar();

protected:
    void Init() override;

private:
    AppearingTextObjectsItem* _layout = nullptr;
    TimeBarItem* _timeBarItem = nullptr;
    QString _word;
};

} // namespace zintari
