/*
 * Gives the account forms their common life: subclasses register fields, buttons and other
 * elements in Init, Show empties the fields before the elements appear, and BeginSubmit checks the
 * input before a request. The list of fields also sets the path of the Enter key.
 */
#include "online/account/FormView.h"

#include "framework/views/ViewsManager.h"
#include "online/account/FormValidator.h"

namespace zintari {

void FormView::Init()
{
    View::Init();
    // This assignment replaces the whole of `_elements`, so a subclass has to call this Init
    // before it adds anything of its own.
    _elements = ElementStages{{}, {Find("TopBar/BackButton")}};
}

void FormView::Show()
{
    View::Show();
    for (QQuickItem* field : std::as_const(_fields))
        SetText(field, {});
    ShowElements();
}

void FormView::Hide()
{
    View::Hide();
    for (QQuickItem* field : std::as_const(_fields)) {
        // The item's own "password" property decides; other fields keep their text until the next
        // Show.
        if (Property(field, "password").toBool())
            SetText(field, {});
    }
}

// The fields leave Enter to the item that they lie in.
void FormView::keyPressEvent(QKeyEvent* event)
{
    const auto focused = std::ranges::find_if(std::as_const(_fields), &QQuickItem::hasActiveFocus);
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // A held Enter key repeats, and without the check on it would run through the fields and
    // submit. The test for cend() has to come before `focused` is dereferenced below.
    if (!isEnter || event->isAutoRepeat() || focused == _fields.cend())
        event->ignore();
    else if (*focused == _fields.constLast())
        HandleSubmitButtonClicked();
    else
        (*std::next(focused))->forceActiveFocus(Qt::TabFocusReason);
}

QQuickItem* FormView::AddField(const QString& path)
{
    QQuickItem* field = Find("CenterPanel/" + path);
    _fields.append(field);
    _elements.Add({{field}, {FindChild(field, "Placeholder")}});
    return field;
}

void FormView::AddButtons(const QStringList& paths)
{
    for (QQuickItem* button : FindChildren(Find("CenterPanel"), paths))
        _elements.Add({{button}, NamedChildren(button)});
}

void FormView::AddElements(const QStringList& paths)
{
    // The empty second stage makes them leave last, with the fields.
    _elements.Add({FindChildren(Find("CenterPanel"), paths), {}});
}

bool FormView::BeginSubmit()
{
    FormValidator& validator = FormValidator::Instance();
    // The validator is shared and keeps only the texts of its latest rule, so they are read below
    // before another rule can run.
    const bool valid = Validate(validator);
    if (valid)
        ViewsManager::Instance().DisableInteractionWhileLoading();
    else
        ViewsManager::Instance().ShowAlertPopup(validator.errorTitle(), validator.errorMessage());
    return valid;
}

} // namespace zintari
