#pragma once

#include <QObject>
#include <QPointer>

namespace zintari {

/// A long-lived service of the app.
class Manager : public QObject
{
public:
    /// Called once by the start-up, in a fixed order; no manager initialises itself.
    virtual void Init() {}

    /// Ends all managers, the youngest first, after which the app can be started afresh.
    static void DestroyAll();

protected:
    Manager();
};

/// The base of every manager: one instance per type, made on first use.
template <class T>
class Singleton : public Manager
{
public:
    static T& Instance()
    {
        if (!_instance)
            _instance = new T;
        return static_cast<T&>(*_instance);
    }

    /// Never makes an instance.
    static bool Exists() { return !_instance.isNull(); }

private:
    static inline QPointer<Manager> _instance;
};

} // namespace zintari
