/*
 * Keeps the choice of sex as one optional value and mirrors it in two toggles, so that at most one
 * is checked. Taps and values from a subclass both go through setSex, which keeps value and
 * toggles in step.
 */
#include "online/account/UserInfoFormView.h"

#include "online/account/UserManager.h"

namespace zintari {

namespace {

constexpr QChar MALE = u'm';
constexpr QChar FEMALE = u'f';
constexpr QLatin1String MALE_TOGGLE{"ToggleButtonsPanel/GenderToggleButtonMale"};
constexpr QLatin1String FEMALE_TOGGLE{"ToggleButtonsPanel/GenderToggleButtonFemale"};

} // namespace

void UserInfoFormView::Init()
{
    FormView::Init();
    AddButtons({MALE_TOGGLE, FEMALE_TOGGLE, "SubmitButton"});
    AddElements({"HeaderText"});
}

void UserInfoFormView::Show()
{
    FormView::Show();
    setSex(std::nullopt);
    // The handler is pure virtual here, so the signal ends up in the subclass's own version.
    Subscribe(&UserManager::Instance(), &UserManager::OnUserInfoUpdated,
              &UserInfoFormView::HandleUserInfoUpdated);
}

void UserInfoFormView::HandleMaleToggleClicked()
{
    ReportClick("ToggleMale");
    TrackClick("man");
    ToggleSex(MALE);
}

void UserInfoFormView::HandleFemaleToggleClicked()
{
    ReportClick("ToggleFemale");
    TrackClick("vrouw");
    ToggleSex(FEMALE);
}

void UserInfoFormView::setSex(std::optional<QChar> sex)
{
    // Any value other than 'm' or 'f' counts as no choice, and leaves both toggles unchecked.
    _sex = sex == MALE || sex == FEMALE ? sex : std::nullopt;
    SetProperty(Find("CenterPanel/" + MALE_TOGGLE), "checked", _sex == MALE);
    SetProperty(Find("CenterPanel/" + FEMALE_TOGGLE), "checked", _sex == FEMALE);
}

void UserInfoFormView::ToggleSex(QChar sex)
{
    // With 'm' chosen, a tap on man gives nullopt and a tap on woman gives 'f'.
    setSex(_sex == sex ? std::nullopt : std::optional(sex));
}

} // namespace zintari
