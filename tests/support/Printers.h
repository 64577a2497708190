#pragma once

#include <QDebug>
#include <QString>

#include <ostream>

// So that a failed expectation shows texts and points instead of bytes.
QT_BEGIN_NAMESPACE

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QPointF& point, std::ostream* out)
{
    *out << '(' << point.x() << ", " << point.y() << ')';
}

QT_END_NAMESPACE
