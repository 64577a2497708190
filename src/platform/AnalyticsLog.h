#pragma once

#include <QObject>
#include <QVariantList>

namespace zintari {

/// The app's own analytics events, each a call with its arguments. No service takes them on the
/// desktop; the page tracker is a plugin of its own.
class AnalyticsLog : public QObject
{
    Q_OBJECT

public:
    void Report(const QString& call, const QVariantList& arguments) { emit OnReported(call, arguments); }

signals:
    void OnReported(const QString& call, const QVariantList& arguments);
};

} // namespace zintari
