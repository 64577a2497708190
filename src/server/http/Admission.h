#pragma once

#include <QString>

#include <list>
#include <map>
#include <mutex>
#include <optional>

namespace zintari::server {

/// Shares out the connections that the server keeps open, so that clients who open many and send
/// nothing cannot keep the others out: each address may hold only so many, and the last few places
/// are kept for addresses that hold hardly any. Once all are taken, such an address still gets in: the
/// oldest connection of the address that holds the most, among those that wait for their client, is
/// closed to make room. Thread-safe.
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

private:
    struct Slot
    {
        QString address;
        int socket;
        bool waiting = false;
        bool closed = false;
    };

public:
    /// One open connection, from admission until it is destroyed, which must be before its socket is
    /// closed.
    class Place
    {
    public:
        Place(Admission& admission, std::list<Slot>::iterator slot) : _admission(&admission), _slot(slot) {}
        ~Place();
        Place(Place&& other) noexcept;
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;
        Place& operator=(Place&&) = delete;

        /// Whether the connection is only waiting for its client, and may be closed to make room.
        void SetWaiting(bool waiting) const;

    private:
        Admission* _admission;
        std::list<Slot>::iterator _slot;
    };

    /// `unbounded` is an address that only the total bounds, such as a proxy that all clients come through.
    Admission(const Limits& limits, QString unbounded);

    /// A place for a new connection on `socket` from `address`, or nothing when it must be turned away.
    std::optional<Place> Admit(const QString& address, int socket);

private:
    bool MakeRoomFor(int held);
    void Release(std::list<Slot>::iterator slot);
    void Forget(const Slot& slot);

    const Limits _limits;
    const QString _unbounded;
    std::mutex _mutex;
    int _open = 0;
    std::map<QString, int> _openByAddress;
    std::list<Slot> _slots; ///< oldest first
};

} // namespace zintari::server
