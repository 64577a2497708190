#pragma once

#include "platform/JavaBridge.h"

#include <functional>

namespace zintari {

/// A bridge for where there is no Java: every call, static or not, goes to one function.
class StandInJavaBridge final : public JavaBridge
{
public:
    struct Call
    {
        QString className;
        QString method;
        QVariantList arguments;
    };
    using Handler = std::function<void(const Call&)>;

    explicit StandInJavaBridge(Handler handler) : _handler(std::move(handler)) {}
    std::unique_ptr<JavaClass> FindClass(const QString& name) override;

private:
    Handler _handler;
};

} // namespace zintari
