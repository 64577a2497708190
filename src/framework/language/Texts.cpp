/*
 * Passes lookups from layouts to `LanguageText` and catches its LookupError, since a C++ exception
 * must not unwind through the QML engine.
 */
#include "framework/language/Texts.h"

#include "engine/LookupError.h"
#include "framework/language/LanguageManager.h"

namespace zintari {

QString Texts::get(const QString& id) const
{
    try {
        return id.isEmpty() ? QString() : LanguageText(id);
    } catch (const LookupError& error) {
        qjsEngine(this)->throwError(QString::fromUtf8(error.what()));
        return {};
    }
}

} // namespace zintari
