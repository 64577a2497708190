#pragma once

#include "engine/Element.h"

#include <optional>

namespace zintari {

/// The base of a developer's panel that tries a plugin with whatever is typed in its "Content".
/// It is not a screen: no flow of the app leads to it.
class PluginTestView : public Element
{
    Q_OBJECT
    QML_ANONYMOUS

protected:
    /// The control "Content/<name>InputField".
    QQuickItem* Field(const QString& name) const { return Find("Content/" + name + "InputField"); }
    /// Empty rather than null for an empty field.
    QString Typed(const QString& name) const;
    /// None unless it is a 32-bit integer.
    std::optional<int> TypedNumber(const QString& name) const;
};

} // namespace zintari
