#pragma once

#include <QString>
#include <stdexcept>

namespace zintari {

/// A child path, text id, template or screen that the code names but that does not exist.
/// Always a programming error, so the app does not catch it.
class LookupError : public std::logic_error
{
public:
    explicit LookupError(const QString& message) : std::logic_error(message.toStdString()) {}
};

} // namespace zintari
