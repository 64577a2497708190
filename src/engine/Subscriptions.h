#pragma once

#include <QObject>

#include <vector>

namespace zintari {

/// Signal connections that end together, at the latest when this object does.
class Subscriptions
{
public:
    Subscriptions() = default;
    ~Subscriptions() { Clear(); }
    Q_DISABLE_COPY_MOVE(Subscriptions)

    void Add(QMetaObject::Connection connection)
    {
        std::erase_if(_connections, [](const QMetaObject::Connection& existing) { return !existing; });
        _connections.push_back(std::move(connection));
    }

    void Clear()
    {
        for (const QMetaObject::Connection& connection : _connections)
            QObject::disconnect(connection);
        _connections.clear();
    }

private:
    std::vector<QMetaObject::Connection> _connections;
};

} // namespace zintari
