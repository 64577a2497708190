#pragma once

#include <type_traits>

namespace zintari {

/// A struct that lists its members for the JSON writer and reader.
template <typename T>
concept WireRecord = requires(T& record)
{
    T::VisitMembers(record, [](const char*, auto&) {});
};

/// An enumeration, which travels as its number.
template <typename T>
concept WireEnum = std::is_enum_v<T>;

} // namespace zintari
