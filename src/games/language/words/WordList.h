#pragma once

#include <QStringList>

namespace zintari {

/// The built-in words of that many letters, from 5 to 10, in lower case. Throws LookupError for any other.
QStringList WordsOfLength(int letters);

} // namespace zintari
