/*
 * Reads the text typed in the panel's fields, turning a null text into an empty one and parsing
 * numbers from that same text.
 */
#include "device/testscreens/PluginTestView.h"

namespace zintari {

QString PluginTestView::Typed(const QString& name) const
{
    const QString text = TextOf(Field(name));
    return text.isNull() ? QStringLiteral("") : text;
}

std::optional<int> PluginTestView::TypedNumber(const QString& name) const
{
    bool isNumber = false;
    const int number = Typed(name).toInt(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

} // namespace zintari
