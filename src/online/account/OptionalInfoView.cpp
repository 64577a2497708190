#include "online/account/OptionalInfoView.h"

#include "device/analytics/AnalyticsManager.h"
#include "online/account/FormValidator.h"
#include "online/account/UserManager.h"

#include <QQuickWindow>

namespace zintari {

void OptionalInfoView::Init()
{
    UserInfoFormView::Init();
    _ageField = AddField("AgeField");
    AddElements({"InfoText", "Emblem"});
    _elements.Add({{}, {Find("CenterPanel/SkipButton")}});
    window()->installEventFilter(this);
}

void OptionalInfoView::HandleSubmitButtonClicked()
{
    ReportClick("SubmitButton");
    TrackClick("versturen");
    if (BeginSubmit())
        UserManager::Instance().UpdateUserInfo({.yob = TextOf(_ageField).toInt(), .sex = sex()});
}

void OptionalInfoView::HandleSkipButtonClicked()
{
    ReportClick("SkipButton");
    LeaveTo(MAIN_MENU_VIEW);
}

bool OptionalInfoView::Validate(FormValidator& validator) const
{
    return validator.ValidateYearOfBirth(TextOf(_ageField)) && validator.ValidateSex(sex());
}

void OptionalInfoView::TrackClick(const QString& page) const
{
    AnalyticsManager::Instance().TrackClick("Aanmelden", "Profiel aanvullen", "", page);
}

// The space key replays the entrance, whatever has the keyboard. The replay leaves the input lock
// alone, or it could release the lock of a request that is sent meanwhile.
bool OptionalInfoView::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !isVisible() || !isEnabled())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Space)
        return false;
    if (!key->isAutoRepeat()) {
        CancelTimedCalls();
        _elements.Show(this);
    }
    return true;
}

} // namespace zintari
