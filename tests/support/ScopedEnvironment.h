#pragma once

#include <QByteArray>

#include <ctime>

namespace zintari {

/// Sets an environment variable for as long as it lives. `TZ` takes effect at once.
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char* name, const QByteArray& value) : _name(name), _before(qgetenv(name))
    {
        Set(value);
    }
    ~ScopedEnvironment() { Set(_before); }
    Q_DISABLE_COPY_MOVE(ScopedEnvironment)

private:
    void Set(const QByteArray& value) const
    {
        if (value.isNull())
            qunsetenv(_name);
        else
            qputenv(_name, value);
        tzset();
    }

    const char* _name;
    QByteArray _before;
};

} // namespace zintari
