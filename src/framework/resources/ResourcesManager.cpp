/*
 * Makes template instances and takes them back. A path with a registered pool reuses returned
 * instances before it makes new ones; other paths get a new instance each time, destroyed on
 * return. Pools therefore have to be registered before their instances are taken.
 */
#include "framework/resources/ResourcesManager.h"

#include "engine/Element.h"
#include "engine/Engine.h"

namespace zintari {

namespace {

QQuickItem* NewInstance(const QString& resourcePath, QQuickItem* parent)
{
    // "Popups/Pause/PausePopup" gives the name "PausePopup" and the template "PausePopupLayout".
    const QString name = resourcePath.section(u'/', -1);
    return Engine::Current().Instantiate(name + "Layout", parent,
                                         [&](QQuickItem* item) { item->setObjectName(name); });
}

void MoveUnder(QQuickItem* parent, QQuickItem* item)
{
    // Both parents move: the QObject parent deletes its children, and the parent item places and
    // draws them. With the first left behind, a pooled instance would die with its old screen.
    item->setParent(parent);
    item->setParentItem(parent);
}

} // namespace

QQuickItem* ResourcePool::GetUnusedInstance(QQuickItem* parent)
{
    // `_instances` keeps those in use as well, which is how Owns recognises them on return.
    if (_unusedInstances.isEmpty())
        return _instances.emplace_back(NewInstance(_resourcePath, parent));
    QQuickItem* instance = _unusedInstances.takeLast();
    MoveUnder(parent, instance);
    instance->setVisible(true);
    return instance;
}

void ResourcePool::FreeInstance(QQuickItem* instance, QQuickItem* container)
{
    instance->setVisible(false);
    MoveUnder(container, instance);
    _unusedInstances.append(instance);
}

void ResourcesManager::Init()
{
    _poolingObjectsContainer = FindChild(Engine::Current().root(), "PoolingObjectsContainer");
}

void ResourcesManager::RegisterPool(const QString& resourcePath)
{
    // A second registration of a path keeps the existing pool and its instances.
    _resourcePools.try_emplace(resourcePath, resourcePath);
}

QQuickItem* ResourcesManager::TakeInstance(const QString& resourcePath, QQuickItem* parent)
{
    const auto pool = _resourcePools.find(resourcePath);
    return pool == _resourcePools.end() ? NewInstance(resourcePath, parent)
                                        : pool->second.GetUnusedInstance(parent);
}

void ResourcesManager::RemoveResourceInstance(QQuickItem* instance)
{
    // Comes first for pooled instances too, or old tweens would run on into the next use.
    Element::StopActivityIn(instance);
    for (auto& [path, pool] : _resourcePools) {
        if (pool.Owns(instance)) {
            pool.FreeInstance(instance, _poolingObjectsContainer);
            return;
        }
    }
    Destroy(instance);
}

void SetImage(QQuickItem* picture, const QString& imageID)
{
    SetProperty(picture, "source", QString(ResourcePaths::IMAGE_PATH_PREFIX + imageID));
}

void InitResourcePoolsCommand::Execute(const QStringList& pooled)
{
    for (const QString& path : pooled)
        ResourcesManager::Instance().RegisterPool(path);
}

} // namespace zintari
