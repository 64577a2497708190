#pragma once

#include <QVariantList>

#include <memory>

namespace zintari {

/// A Java object of a device plugin. An int travels as a Java int and a null QString as null.
class JavaObject
{
public:
    virtual ~JavaObject() = default;
    virtual void Call(const QString& method, const QVariantList& arguments) = 0;
};

/// A reference to a Java class, released when this object ends.
class JavaClass
{
public:
    virtual ~JavaClass() = default;
    virtual void CallStatic(const QString& method, const QVariantList& arguments) = 0;
    virtual std::unique_ptr<JavaObject> GetStatic(const QString& field) = 0;
};

/// The way to the Android plugins for page tracking and sharing.
class JavaBridge
{
public:
    virtual ~JavaBridge() = default;
    virtual std::unique_ptr<JavaClass> FindClass(const QString& name) = 0;

    /// Starts a plugin the way they all start: a static `init`, after which `instance` holds it.
    std::unique_ptr<JavaObject> StartPlugin(const QString& className, const QVariantList& arguments)
    {
        const std::unique_ptr<JavaClass> plugin = FindClass(className);
        plugin->CallStatic(QStringLiteral("init"), arguments);
        return plugin->GetStatic(QStringLiteral("instance"));
    }
};

} // namespace zintari
