/*
 * Googletest finds PrintTo in the namespace of the argument's type, so these overloads must stand
 * in Qt's, which may be a named one.
 */
#pragma once

#include <QDebug>
#include <QRectF>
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

// A rectangle at 1, 2 of 30 by 40 prints as (1, 2 30x40).
inline void PrintTo(const QRectF& rect, std::ostream* out)
{
    *out << '(' << rect.x() << ", " << rect.y() << ' ' << rect.width() << 'x' << rect.height() << ')';
}

inline void PrintTo(const QSize& size, std::ostream* out)
{
    *out << size.width() << 'x' << size.height();
}

QT_END_NAMESPACE
