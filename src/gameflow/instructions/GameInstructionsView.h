/*
 * Declares the instructions screen, whose state is the id of the set, its page count and the page
 * on show, all three set afresh by Show and passed on to QML, except for the id, through
 * pageChanged.
 */
#pragma once

#include "framework/resources/InstanceList.h"
#include "framework/views/View.h"
#include "gameflow/instructions/ScreenShotItem.h"

namespace zintari {

/// Explains the selected game in a few pages, each a picture and a short text.
class GameInstructionsView : public View
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int screenShotIndex MEMBER _screenShotIndex NOTIFY pageChanged)
    Q_PROPERTY(int screenShotsAmountForGame MEMBER _screenShotsAmountForGame NOTIFY pageChanged)

public:
    void Show() override;
    void Hide() override;
    void GoBack() override;
    Q_INVOKABLE void HandleOnPrevButtonClicked();
    Q_INVOKABLE void HandleOnNextButtonClicked();
    Q_INVOKABLE void HandleOnStartButtonClicked();
    Q_INVOKABLE void HandleNewFeaturesButtonClicked();

signals:
    void pageChanged();

protected:
    void Init() override;
    void HideElements(Action next) override;

private:
    void TurnPage(int step);
    void UpdateButtons();
    void ShowCurrentInstructions();
    static bool MayStart();

    QQuickItem* _explanationText = nullptr;
    // Holds the picture of the current page; loading a page replaces it and Hide empties the list.
    InstanceList<ScreenShotItem> _currentScreenshot;
    QString _currentGameId;
    // Counts from 1, as the number is part of the names under which picture and text are found.
    int _screenShotIndex = 1;
    int _screenShotsAmountForGame = 0;
};

} // namespace zintari
