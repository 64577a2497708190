#pragma once

#include "engine/Node.h"
#include "framework/Singleton.h"
#include "framework/resources/ResourcePaths.h"

#include <map>

namespace zintari {

/// The instances of one template that were given back and wait to be used again.
class ResourcePool
{
public:
    explicit ResourcePool(QString resourcePath) : _resourcePath(std::move(resourcePath)) {}

    /// The one given back last, as its last user left it, or a new one.
    QQuickItem* GetUnusedInstance(QQuickItem* parent);
    void FreeInstance(QQuickItem* instance, QQuickItem* container);
    bool Owns(const QQuickItem* instance) const { return _instances.contains(instance); }

private:
    QString _resourcePath;
    QList<QPointer<QQuickItem>> _instances;
    ItemList _unusedInstances;
};

/// The one place where instances of templates are made and given back.
class ResourcesManager final : public Singleton<ResourcesManager>
{
public:
    void Init() override;
    void RegisterPool(const QString& resourcePath);

    /// An instance, as the last child of `parent`. Throws LookupError when it is not a `T`.
    template <class T = QQuickItem>
    T* GetResourceInstance(const QString& resourcePath, QQuickItem* parent)
    {
        if (T* instance = qobject_cast<T*>(TakeInstance(resourcePath, parent)))
            return instance;
        throw LookupError("The template " + resourcePath + " is no " + T::staticMetaObject.className());
    }

    /// Ends the instance's tweens, timed calls and subscriptions, and pools or destroys it.
    /// It stays valid until the end of the frame, so it may be given back inside its own events.
    void RemoveResourceInstance(QQuickItem* instance);

private:
    QQuickItem* TakeInstance(const QString& resourcePath, QQuickItem* parent);

    std::map<QString, ResourcePool> _resourcePools;
    QQuickItem* _poolingObjectsContainer = nullptr;
};

/// Gives a `Picture` the picture with that id, such as "Grocery7".
void SetImage(QQuickItem* picture, const QString& imageID);

struct InitResourcePoolsCommand
{
    /// The templates whose items are kept for reuse.
    static void Execute(const QStringList& pooled);
};

} // namespace zintari
