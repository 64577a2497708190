#pragma once

#include <QHash>
#include <QString>

#include <mutex>
#include <optional>

namespace zintari::server {

/// Shares out the connections that the server keeps open, so that clients who open many and send
/// nothing cannot keep the others out: each address may hold only so many, and the last few places
/// are kept for addresses that hold hardly any. Thread-safe.
class Admission
{
public:
    struct Limits
    {
        int total;        ///< connections open at once
        int perAddress;   ///< connections of any one address
        int reserve;      ///< the last places of the total...
        int fewInReserve; ///< ...which go only to an address that holds fewer than this
    };

    /// One open connection, from admission until it is destroyed.
    class Place
    {
    public:
        Place(Admission& admission, QString address);
        ~Place();
        Place(Place&& other) noexcept;
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;
        Place& operator=(Place&&) = delete;

    private:
        Admission* _admission;
        QString _address;
    };

    /// `unbounded` is an address that only the total bounds, such as a proxy that all clients come through.
    Admission(const Limits& limits, QString unbounded);

    /// A place for a new connection from `address`, or nothing when it must be turned away.
    std::optional<Place> Admit(const QString& address);

private:
    void Release(const QString& address);

    const Limits _limits;
    const QString _unbounded;
    std::mutex _mutex;
    int _open = 0;
    QHash<QString, int> _openByAddress;
};

} // namespace zintari::server
