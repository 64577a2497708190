/*
 * Fills a card from a SequenceCard and reports a tap on it. DisplayForContent keeps the value
 * beside the form it shows, so HandleClicked emits the same number for digits, a word or a die.
 */
#include "games/attention/sequence/SequenceItem.h"

#include "framework/language/LanguageManager.h"
#include "gameflow/play/GameView.h"

namespace zintari {

void SequenceItem::DisplayForContent(SequenceCard card)
{
    _value = card.value;
    const QString digits = QString::number(card.value);
    switch (card.type) {
    case SequenceCard::Type::Number:
        SetText(Find("NumberText"), digits);
        break;
    case SequenceCard::Type::Word:
        // The value completes the text ID, so a word card of 12 needs a text whose ID ends in 12.
        SetText(Find("WrittenText"), LanguageText(LanguageTextIDs::SEQUENCE_NUMBER + digits));
        break;
    case SequenceCard::Type::Die:
        SetProperty(this, "die", card.value);
        break;
    }
}

void SequenceItem::SetClicked()
{
    Find("DefaultBackgroundImage")->setVisible(false);
    Find("ClickedBackgroundImage")->setVisible(true);
}

void SequenceItem::HandleClicked()
{
    GameView::ReportGameClick("SequenceItem");
    SetClicked();
    emit OnClicked(_value);
}

} // namespace zintari
