/*
 * Records each manager as it is constructed and deletes the survivors in reverse order.
 */
#include "framework/Singleton.h"

namespace zintari {

namespace {

QList<QPointer<Manager>> managers;

} // namespace

Manager::Manager()
{
    managers.append(this);
}

void Manager::DestroyAll()
{
    while (!managers.isEmpty())
        delete managers.takeLast().data();
}

} // namespace zintari
