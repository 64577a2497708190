/*
 * Counts open connections, in total and by address, and decides from the counts whether a newcomer
 * gets in. MakeRoomFor and Forget rely on their caller holding the mutex. A connection closed to
 * make room leaves the counts at once, but its slot stays listed until its Place is destroyed,
 * which keeps the Place's iterator valid.
 */
#include "server/http/Admission.h"

#include <sys/socket.h>

namespace zintari::server {

Admission::Place::~Place()
{
    if (_admission)
        _admission->Release(_slot);
}

Admission::Place::Place(Place&& other) noexcept
    : _admission(std::exchange(other._admission, nullptr)), _slot(other._slot)
{}

void Admission::Place::SetWaiting(bool waiting) const
{
    const std::scoped_lock lock(_admission->_mutex);
    _slot->waiting = waiting;
}

Admission::Admission(const Limits& limits, QString unbounded)
    : _limits(limits), _unbounded(std::move(unbounded))
{}

std::optional<Admission::Place> Admission::Admit(const QString& address, int socket)
{
    const std::scoped_lock lock(_mutex);
    const auto found = _openByAddress.find(address);
    const int held = found == _openByAddress.end() ? 0 : found->second;
    const bool bounded = address != _unbounded;
    if (bounded && held >= _limits.perAddress)
        return std::nullopt;
    // With a total of 900, a reserve of 100 and 8 as the few, once 800 are open an address holding
    // 8 is refused and one holding 7 goes on.
    if (bounded && _open >= _limits.total - _limits.reserve && held >= _limits.fewInReserve)
        return std::nullopt;
    if (_open >= _limits.total && !(bounded && MakeRoomFor(held)))
        return std::nullopt;
    ++_open;
    ++_openByAddress[address];
    return std::optional<Place>(std::in_place, *this,
                                _slots.insert(_slots.end(), Slot{.address = address, .socket = socket}));
}

bool Admission::MakeRoomFor(int held)
{
    // The first found of the most held is the oldest.
    Slot* closing = nullptr;
    // Only an address with at least two more than the newcomer gives one up: against 3 held, 4 are
    // spared, and 5 lose one, which leaves both with 4.
    int most = held + 1;
    for (Slot& slot : _slots) {
        if (!slot.waiting || slot.closed || slot.address == _unbounded)
            continue;
        if (const int count = _openByAddress.at(slot.address); count > most) {
            closing = &slot;
            most = count;
        }
    }
    if (!closing)
        return false;
    // Its thread sees the end of the connection at once, and lets go of the slot before the socket.
    shutdown(closing->socket, SHUT_RDWR);
    closing->closed = true;
    Forget(*closing);
    return true;
}

void Admission::Release(std::list<Slot>::iterator slot)
{
    const std::scoped_lock lock(_mutex);
    // MakeRoomFor has already counted out a slot that it closed.
    if (!slot->closed)
        Forget(*slot);
    _slots.erase(slot);
}

void Admission::Forget(const Slot& slot)
{
    --_open;
    if (const auto found = _openByAddress.find(slot.address); --found->second == 0)
        _openByAddress.erase(found);
}

} // namespace zintari::server
