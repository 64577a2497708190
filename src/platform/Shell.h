#pragma once

#include <QString>

namespace zintari {

/// What the app asks of the system around it.
class Shell
{
public:
    virtual ~Shell() = default;

    /// Opens a link in the browser or the store.
    virtual void OpenUrl(const QString& url) = 0;
    virtual void Quit() = 0;
};

} // namespace zintari
