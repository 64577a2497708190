#pragma once

#include "framework/popups/ConfirmPopup.h"
#include "framework/resources/InstanceList.h"
#include "framework/timer/TimerDisplays.h"
#include "gameflow/play/GameView.h"
#include "games/memory/groceries/GroceriesImageItem.h"
#include "games/memory/groceries/GroceriesManager.h"
#include "games/memory/groceries/GroceriesNameItem.h"

namespace zintari {

/// What the study and the recall share: the list as cards and names, and a time that runs out or is
/// skipped after a question.
class GroceriesView : public GameView
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    void Hide() override;
    Q_INVOKABLE void HandleSkipButtonClicked();

protected:
    struct Skip
    {
        QString buttonPath;
        QString titleId;
        QString messageId;
    };

    explicit GroceriesView(Skip skip) : _skip(std::move(skip)) {}

    void Init() override;
    void HideElements(Action next) override;

    /// The slots for the names have opened.
    virtual void HandleNameItemsExpanded() = 0;
    virtual void HandleSkipConfirmed();
    /// The time has run out or was skipped. Runs at most once per showing.
    virtual void HandleTimeEnded() = 0;

    static GroceriesManager& Rules() { return GroceriesManager::Instance(); }
    /// Brings on the screen, with the rules' list in it and its cards on that side.
    void ShowList(FlippableItem::Side side);
    /// Starts the time from zero, shows it, and offers to skip it.
    void StartTime();
    /// Stops the time, and takes away the skip button and its question.
    void StopTime();

    InstanceList<GroceriesImageItem> _imageItems;
    InstanceList<GroceriesNameItem> _nameItems;

private:
    void EndTime();

    Skip _skip;
    TimerItem* _timerItem = nullptr;
    QQuickItem* _skipButton = nullptr;
    QPointer<ConfirmPopup> _skipQuestion;
    bool _maySkip = false;
};

} // namespace zintari
