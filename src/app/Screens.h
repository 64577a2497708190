#pragma once

#include <QStringList>

class QQuickItem;

#include <QtGlobal>

namespace zintari {

/// Registers every screen with the view manager.
void RegisterScreens();

/// The developer's panels for trying the plugins by hand. No menu leads to them.
QStringList TestScreenNames();
/// Puts one of them in the main scene, for the rest of the run.
QQuickItem* ShowTestScreen(const QString& name);

} // namespace zintari
