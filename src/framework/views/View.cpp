/*
 * Gives screens their common course: set up once, play the elements in, play them out and hand
 * over to the next screen. Input is unlocked when the elements have been shown and locked again as
 * they start to leave. The change of screen itself waits for the end of the hiding stages.
 */
#include "framework/views/View.h"

#include "framework/language/LanguageTextIDs.h"
#include "framework/popups/ConfirmPopup.h"
#include "framework/views/ViewsManager.h"

namespace zintari {

void View::Show()
{
    setVisible(true);
    // The flag is set before `Init` runs, so nothing that `Init` sets off can run it again.
    if (!std::exchange(_initialized, true)) {
        EnsureLaidOut(this);
        Init();
    }
}

void View::Hide()
{
    setVisible(false);
    StopActivity();
}

void View::ShowElements()
{
    _elements.Show(this, [this] { HandleElementsShown(); });
}

void View::HandleElementsShown()
{
    ViewsManager::Instance().EnableInteraction();
}

void View::HideElements(Action next)
{
    ViewsManager::Instance().DisableInteraction();
    _elements.Hide(this, std::move(next));
}

void View::LeaveTo(const QString& viewName)
{
    // The name is captured by copy, since the call runs after the animation, when the caller's
    // string may be gone.
    HideElements([viewName] { ViewsManager::Instance().ShowView(viewName); });
}

void View::Visit(const QString& viewName)
{
    ViewsManager::Instance().SetBackViewForView(viewName, objectName());
    LeaveTo(viewName);
}

bool View::cameFrom(const QString& viewName) const
{
    const View* lastView = ViewsManager::Instance().lastView();
    return lastView && lastView->objectName() == viewName;
}

void View::ReportClick(const QString& buttonName) const
{
    ViewsManager::Instance().ReportClick(buttonName);
}

void View::AskToQuit() const
{
    ReportClick("BackButton");
    ViewsManager::Instance().ShowCloseAppPopup();
}

void View::PromptLogin(const QString& titleId, const QString& messageId)
{
    const ConfirmPopup* prompt = ViewsManager::Instance().ShowConfirmPopup(
        titleId, messageId, LanguageTextIDs::LOGIN_PROMPT_CANCEL, LanguageTextIDs::LOGIN_PROMPT_CONFIRM);
    Subscribe(prompt, &ConfirmPopup::OnConfirmed, [this] { LeaveTo(LOGIN_OPTIONS_VIEW); });
}

} // namespace zintari
