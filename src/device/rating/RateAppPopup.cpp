/*
 * Fills the confirm popup with the texts of the rating question, and reads its toggle when asked.
 */
#include "device/rating/RateAppPopup.h"

#include "framework/language/LanguageManager.h"

namespace zintari {

using namespace LanguageTextIDs;

void RateAppPopup::SetRateAppPopupContent()
{
    SetConfirmPopupContent(LanguageText(RATE_APP_PROMPT_POPUP_TITLE),
                           LanguageText(RATE_APP_PROMPT_POPUP_MESSAGE), LanguageText(CANCEL_RATE_APP),
                           LanguageText(CONFIRM_RATE_APP));
}

// The toggle says not to ask again, hence the negation: checked gives false.
bool RateAppPopup::showAgain() const
{
    return !Property(Find("ButtonsPanel/DontShowAgainToggle"), "checked").toBool();
}

} // namespace zintari
