#pragma once

#include "engine/Engine.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace zintari {

/// Makes an item from a piece of QML, on top of what the running app shows.
template <class T = QQuickItem>
T* MakeItem(const QByteArray& qml)
{
    QQuickItem* root = Engine::Current().root();
    QQmlComponent layout(qmlEngine(root->childItems().first()));
    layout.setData("import QtQuick\nimport Zintari\n" + qml, QUrl());
    auto* item =
        qobject_cast<T*>(layout.createWithInitialProperties({{"parent", QVariant::fromValue(root)}}));
    if (!item)
        throw std::logic_error(layout.errorString().toStdString());
    item->setParent(root);
    return item;
}

} // namespace zintari
