#pragma once

#include "framework/views/View.h"

namespace zintari {

class FormValidator;

/// The base of the account forms, laid out on FormFrame. Every showing starts with empty fields, and
/// no password outlives it. Enter moves on to the next field, and submits from the last.
class FormView : public View
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    void Show() override;
    void Hide() override;
    Q_INVOKABLE virtual void HandleSubmitButtonClicked() = 0;

protected:
    void Init() override;
    void keyPressEvent(QKeyEvent* event) override;

    // These take paths under "CenterPanel", and add to `_elements`.
    /// Call it in the order in which the fields are filled in.
    QQuickItem* AddField(const QString& path);
    void AddButtons(const QStringList& paths);
    void AddElements(const QStringList& paths);

    /// Whether what was typed keeps the form's rules.
    virtual bool Validate(FormValidator& validator) const = 0;
    /// Locks input for the request that is to follow, or else shows which rule was broken.
    bool BeginSubmit();

private:
    ItemList _fields;
};

} // namespace zintari
