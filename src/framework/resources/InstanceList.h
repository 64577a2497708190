/*
 * Remembers the instances it gets from the resources manager, so that their user can give back one
 * or all of them. Dropping the list gives nothing back; that takes Remove or Clear.
 */
#pragma once

#include "framework/resources/ResourcesManager.h"

namespace zintari {

/// The template instances that a screen or item has made, in order, to be given back together.
template <class T = QQuickItem>
class InstanceList
{
public:
    T* Add(const QString& resourcePath, QQuickItem* parent)
    {
        return _instances.emplace_back(
            ResourcesManager::Instance().GetResourceInstance<T>(resourcePath, parent));
    }

    void Remove(T* instance)
    {
        // An instance that is not in the list, or was already removed, is left alone.
        if (_instances.removeOne(instance))
            ResourcesManager::Instance().RemoveResourceInstance(instance);
    }

    void Clear()
    {
        // The list is emptied before the first instance goes, so code that runs during the removal
        // finds no stale pointers in it.
        for (T* instance : std::exchange(_instances, {}))
            ResourcesManager::Instance().RemoveResourceInstance(instance);
    }

    auto begin() const { return _instances.cbegin(); }
    auto end() const { return _instances.cend(); }
    int size() const { return static_cast<int>(_instances.size()); }
    bool isEmpty() const { return _instances.isEmpty(); }
    // The index must lie within the list, and `first` and `last` need at least one instance.
    T* operator[](int index) const { return _instances.at(index); }
    T* first() const { return _instances.first(); }
    T* last() const { return _instances.last(); }
    ItemList items() const { return {begin(), end()}; }

private:
    QList<T*> _instances;
};

} // namespace zintari
