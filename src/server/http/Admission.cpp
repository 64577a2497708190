#include "server/http/Admission.h"

namespace zintari::server {

Admission::Place::Place(Admission& admission, QString address)
    : _admission(&admission), _address(std::move(address))
{}

Admission::Place::~Place()
{
    if (_admission)
        _admission->Release(_address);
}

Admission::Place::Place(Place&& other) noexcept
    : _admission(std::exchange(other._admission, nullptr)), _address(std::move(other._address))
{}

Admission::Admission(const Limits& limits, QString unbounded)
    : _limits(limits), _unbounded(std::move(unbounded))
{}

std::optional<Admission::Place> Admission::Admit(const QString& address)
{
    const std::scoped_lock lock(_mutex);
    const int held = _openByAddress.value(address);
    const bool bounded = address != _unbounded;
    if (_open >= _limits.total || (bounded && held >= _limits.perAddress) ||
        (bounded && _open >= _limits.total - _limits.reserve && held >= _limits.fewInReserve))
        return std::nullopt;
    ++_open;
    ++_openByAddress[address];
    return std::optional<Place>(std::in_place, *this, address);
}

void Admission::Release(const QString& address)
{
    const std::scoped_lock lock(_mutex);
    --_open;
    if (--_openByAddress[address] == 0)
        _openByAddress.remove(address);
}

} // namespace zintari::server
