/*
 * Drives the app one step at a time and holds what the rest reaches through the current engine. A
 * step moves the scheduler on, then deletes the objects queued for the end of the frame. Layouts
 * are compiled on first use and kept by name, and window events become signals for focus and the
 * back key.
 */
#include "engine/Engine.h"

#include "engine/LookupError.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>

Q_IMPORT_QML_PLUGIN(ZintariPlugin)

namespace zintari {

namespace {

// A hiccup of the machine must not eat the player's thinking time.
constexpr double MAX_FRAME_TIME = 1.0 / 3;

Engine* currentEngine = nullptr;

} // namespace

Engine::Engine(Options options)
    : _options(std::move(options)), _generator(_options.seed),
      _preferences(_options.dataDir + "/preferences.ini"), _qml(std::make_unique<QQmlEngine>()),
      _window(std::make_unique<QQuickWindow>())
{
    Q_ASSERT(!currentEngine);
    currentEngine = this;
    _qml->addImportPath(QStringLiteral("qrc:/qml"));
    _window->installEventFilter(this);
    connect(_window.get(), &QWindow::activeChanged, this,
            [this] { emit OnApplicationFocus(_window->isActive()); });
}

Engine::~Engine()
{
    // Destroying the window may still change its active state, which must not raise a signal from
    // a half-destroyed engine.
    _window->disconnect(this);
    // Items go before the QML engine that made them, and the current engine is cleared last so
    // that their destructors can still reach it.
    _window.reset();
    _qml.reset();
    currentEngine = nullptr;
}

Engine& Engine::Current()
{
    Q_ASSERT(currentEngine);
    return *currentEngine;
}

void Engine::Step(double seconds)
{
    _realTime += seconds;
    if (_inBackground)
        return;
    // A step of 2 seconds adds 2 to real time but only a third of a second to the scheduler.
    _scheduler.Step(std::min(seconds, MAX_FRAME_TIME));
    // The list is emptied first, so objects queued by a destructor wait for the next step. One
    // that has already died is a null pointer here, and deleting that does nothing.
    for (const QPointer<QObject>& object : std::exchange(_toDelete, {}))
        delete object.data();
}

void Engine::setInBackground(bool inBackground)
{
    if (std::exchange(_inBackground, inBackground) != inBackground)
        emit OnApplicationPause(inBackground);
}

QQuickItem* Engine::root() const
{
    return _window->contentItem();
}

QQmlComponent& Engine::LoadLayout(const QString& name)
{
    QQmlComponent*& layout = _layouts[name];
    // A layout that failed stays stored too, so later calls throw again without another attempt.
    if (!layout)
        layout = new QQmlComponent(_qml.get(), QUrl("qrc:/qml/Zintari/" + name + ".qml"), _qml.get());
    if (!layout->isReady())
        throw LookupError("The layout " + name + " cannot be loaded: " + layout->errorString());
    return *layout;
}

QQuickItem* Engine::Instantiate(const QString& name, QQuickItem* parent,
                                const std::function<void(QQuickItem*)>& prepare)
{
    QQmlComponent& layout = LoadLayout(name);
    auto* item = qobject_cast<QQuickItem*>(layout.beginCreate(_qml->rootContext()));
    if (!item)
        throw LookupError("The layout " + name + " gives no item: " + layout.errorString());
    // The first parent owns the item, the second places it in the scene; both are set before
    // prepare runs.
    item->setParent(parent);
    item->setParentItem(parent);
    if (prepare)
        prepare(item);
    layout.completeCreate();
    return item;
}

void Engine::DeleteAtEndOfFrame(QObject* object)
{
    _toDelete.append(object);
}

void Engine::ClearFocus()
{
    if (QQuickItem* focused = root()->scopedFocusItem())
        focused->setFocus(false);
}

bool Engine::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Escape && key->key() != Qt::Key_Back)
        return false;
    // Presses and repeats are swallowed silently, so holding the key gives one signal, on its
    // release.
    if (event->type() == QEvent::KeyRelease && !key->isAutoRepeat())
        emit OnBackKey();
    return true;
}

} // namespace zintari
