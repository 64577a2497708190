#pragma once

#include <QStringList>

namespace zintari {

/// Any Qt warning fails the test that causes it, except while one of these is there to catch it.
class CaughtWarnings
{
public:
    CaughtWarnings();
    ~CaughtWarnings();
    Q_DISABLE_COPY_MOVE(CaughtWarnings)

    QStringList messages;
};

} // namespace zintari
