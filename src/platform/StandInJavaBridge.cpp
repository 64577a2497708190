/*
 * Gives any class name an object that plays class and instance at once, and hands the calls made
 * on it to the bridge's handler with the class name attached.
 */
#include "platform/StandInJavaBridge.h"

namespace zintari {

namespace {

class StandIn final : public JavaClass, public JavaObject
{
public:
    StandIn(QString className, StandInJavaBridge::Handler handler)
        : _className(std::move(className)), _handler(std::move(handler))
    {}

    void Call(const QString& method, const QVariantList& arguments) override
    {
        _handler({_className, method, arguments});
    }
    void CallStatic(const QString& method, const QVariantList& arguments) override
    {
        Call(method, arguments);
    }
    std::unique_ptr<JavaObject> GetStatic(const QString& /*field*/) override
    {
        // A copy, because StartPlugin destroys the class object on return while the instance lives
        // on.
        return std::make_unique<StandIn>(*this);
    }

private:
    QString _className;
    StandInJavaBridge::Handler _handler;
};

} // namespace

std::unique_ptr<JavaClass> StandInJavaBridge::FindClass(const QString& name)
{
    return std::make_unique<StandIn>(name, _handler);
}

} // namespace zintari
