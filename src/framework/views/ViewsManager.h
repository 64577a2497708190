#pragma once

#include "framework/Singleton.h"
#include "framework/views/View.h"

#include <QHash>

namespace zintari {

class AlertPopup;
class ConfirmPopup;
class LoadingOverlay;

/// Keeps the screens by name, shows one at a time, routes the back key and holds the input lock.
class ViewsManager final : public Singleton<ViewsManager>
{
    Q_OBJECT

public:
    void Init() override;

    /// The screen "FooView" is made from FooLayout.qml when it is first needed.
    void RegisterView(const QString& viewName);
    QStringList viewNames() const { return _views.keys(); }
    /// Null for a name that is not registered.
    View* GetViewByName(const QString& viewName);

    /// Input stays locked until the new screen unlocks it. Throws LookupError for an unknown name.
    void ShowView(const QString& viewName);
    View* currentView() const { return _currentView; }
    View* lastView() const { return _lastView; }
    /// The screen being switched to, known only while the old one hides.
    View* nextView() const { return _nextView; }

    /// The back key: to the topmost popup, else to the screen, and nowhere while input is locked.
    void GoBack();
    void SetBackViewForView(const QString& viewName, const QString& backViewName);
    /// Throws LookupError when none was set.
    QString GetBackViewForView(const QString& viewName) const;

    void DisableInteraction(bool showLoadingOverlay = false, bool showPermanent = false,
                            bool showInstant = false);
    /// The lock for a wait on the server: the loading overlay comes up, and in the end times out.
    void DisableInteractionWhileLoading() { DisableInteraction(true); }
    /// The same lock without the overlay, for a screen that keeps its own look while it waits. A wait
    /// that never ends still times out, or input would stay locked for good.
    void DisableInteractionWhileWaiting();
    void EnableInteraction();
    bool inputLocked() const { return _inputLocked; }
    /// Keeps the keyboard, too, away from a screen that lies under a popup.
    void SetCoveredByPopup(bool covered);

    AlertPopup* ShowMessagePopup(const QString& titleId, const QString& messageId,
                                 const QString& closeId = QStringLiteral("OK"));
    /// The same for a title and a message that are texts already.
    AlertPopup* ShowAlertPopup(const QString& title, const QString& message,
                               const QString& closeId = QStringLiteral("OK"));
    ConfirmPopup* ShowConfirmPopup(const QString& titleId, const QString& messageId, const QString& cancelId,
                                   const QString& confirmId);
    void ShowCloseAppPopup();

    /// Plays the click sound and reports a button of the current screen.
    void ReportClick(const QString& buttonName);
    /// The same under a label of the caller's own.
    void ReportLabelledClick(const QString& label);

signals:
    void OnViewShown(zintari::View* view);
    void OnButtonClicked(const QString& label);
    void OnLoadingTimedOut();

private:
    void FitToContainer(QQuickItem* view) const;
    void UpdateInputSwitch();

    QHash<QString, View*> _views;
    QHash<QString, QString> _backViews;
    View* _currentView = nullptr;
    View* _lastView = nullptr;
    View* _nextView = nullptr;
    QQuickItem* _viewsContainer = nullptr;
    LoadingOverlay* _loadingOverlay = nullptr;
    bool _inputLocked = false;
    bool _coveredByPopup = false;
};

} // namespace zintari
