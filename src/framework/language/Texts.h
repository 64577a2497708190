#pragma once

#include <QObject>
#include <QQmlEngine>

namespace zintari {

/// The dictionary as layouts see it: `Texts.get("Level")`.
class Texts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// An empty id gives an empty text; an unknown one is a script error that names it.
    Q_INVOKABLE QString get(const QString& id) const;
};

} // namespace zintari
