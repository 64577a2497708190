#pragma once

#include "engine/Element.h"

namespace zintari {

/// The base of every dialog laid over a screen. A popup is used once: handed out by the popups
/// manager, filled, opened, closed and destroyed. Its caller learns the result through its events.
class Popup : public Element
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Element::Element;

    void Open(bool closeOnOverlayClicked);
    /// Closes at once. A second call does nothing.
    void Close();
    bool closeOnOverlayClicked() const { return _closeOnOverlayClicked; }
    /// The back key.
    virtual void GoBack() {}

signals:
    void OnOpenStarted();
    void OnOpenCompleted();
    void OnCloseStarted();
    void OnCloseCompleted();

protected:
    virtual void StartOpenAnimation();
    /// Unlocks input and tells that the popup is open. A popup closed while it opened never gets here.
    virtual void HandleOpenAnimationCompleted();
    virtual void HandleCloseAnimationCompleted();

    /// What every button handler starts with: the click sound and the report of the click.
    void ReportClick(const QString& buttonName) const;

private:
    bool _closeOnOverlayClicked = false;
    bool _closed = false;
};

/// A popup with a title and a message.
class DialogPopup : public Popup
{
    Q_OBJECT
    QML_ANONYMOUS

protected:
    void SetDialogPopupContent(const QString& title, const QString& message);
};

} // namespace zintari
