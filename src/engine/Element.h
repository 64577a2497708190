#pragma once

#include "engine/Animation.h"
#include "engine/Node.h"
#include "engine/Subscriptions.h"

#include <QQuickItem>

namespace zintari {

/// The base of every screen, popup and item: it finds its children, schedules calls and subscribes
/// to events, and all of that can be ended in one go.
///
/// Wherever a handler is taken it may be a lambda or a pointer to a member of the derived class.
class Element : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QQuickItem::QQuickItem;

    template <class T = QQuickItem>
    T* Find(const QString& path) const
    {
        return FindChild<T>(this, path);
    }
    ItemList FindAll(const QStringList& paths) const { return FindChildren(this, paths); }

    void After(float seconds, Action action, Clock clock = Clock::Game);
    template <class T>
    void After(float seconds, void (T::*method)())
    {
        After(seconds, Bind(method));
    }
    void CancelTimedCalls();

    /// Ends the tweens, timed calls and subscriptions of this element and of everything under it.
    void StopActivity() { StopActivityIn(this); }
    static void StopActivityIn(QQuickItem* root);

protected:
    /// For the rest of the element's life, in the frames in which it is visible. Call it once.
    void EachFrame(Action action);
    template <class T>
    void EachFrame(void (T::*method)())
    {
        EachFrame(Bind(method));
    }

    /// Lasts until `Unsubscribe` or `StopActivity`. For a lifelong subscription use `connect`.
    template <class Sender, class Signal, class Handler>
    void Subscribe(const Sender* sender, Signal signal, Handler handler,
                   Qt::ConnectionType type = Qt::AutoConnection)
    {
        auto* receiver = ReceiverFor(handler);
        _subscriptions.Add(connect(sender, signal, receiver, std::move(handler), type));
    }

    /// Like `Subscribe`, for the next time the event is raised only.
    template <class Sender, class Signal, class Handler>
    void SubscribeOnce(const Sender* sender, Signal signal, Handler handler)
    {
        Subscribe(sender, signal, std::move(handler), Qt::SingleShotConnection);
    }

    void Unsubscribe() { _subscriptions.Clear(); }

    /// Removes every subscriber of the given events of this element.
    template <class... Signals>
    void DropSubscribers(Signals... events)
    {
        (disconnect(ReceiverFor(events), events, nullptr, nullptr), ...);
    }

private:
    template <class T>
    Action Bind(void (T::*method)())
    {
        return [self = static_cast<T*>(this), method] { (self->*method)(); };
    }

    template <class T, class Member>
    T* ReceiverFor(Member T::* /*member*/)
    {
        return static_cast<T*>(this);
    }

    template <class Lambda>
    Element* ReceiverFor(const Lambda& /*lambda*/)
    {
        return this;
    }

    Subscriptions _subscriptions;
};

} // namespace zintari
