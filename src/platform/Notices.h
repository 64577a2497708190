#pragma once

#include <QObject>

namespace zintari {

/// Short passing messages to the player from services that have no window of their own.
class Notices : public QObject
{
    Q_OBJECT

public:
    void Post(const QString& text) { emit OnPosted(text); }

signals:
    void OnPosted(const QString& text);
};

} // namespace zintari
