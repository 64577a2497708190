#pragma once

#include <QString>

namespace zintari::server {

/// Player names as people see them: two names that look alike are one name.
namespace Names {

/// The form in which names are compared: compatibility forms, case and accents' composition aside,
/// with runs of blanks made one and none at the ends. "Ｈａｎｓ" and "hans" have one key.
QString Key(const QString& name);

/// What the name looks like, letters that look alike taken as one: "Jоost" with a Cyrillic o has the
/// skeleton of "Joost". Taken of the key, so that case makes no difference either.
QString Skeleton(const QString& name);

/// Whether the name holds what may not be seen or told apart: a character that shows nothing (also an
/// invisible blank or filler), a blank other than a plain space, a character that Unicode has not
/// assigned, or more than two combining marks on one letter.
bool HasHiddenCharacters(const QString& name);

} // namespace Names

} // namespace zintari::server
