/*
 * Starts the tests with a Qt message handler that turns warnings into test failures, unless a
 * CaughtWarnings object is collecting them.
 */
#include "support/Warnings.h"
#include "support/harness/Harness.h"

#include <QGuiApplication>
#include <gmock/gmock.h>

namespace zintari {

namespace {

// Null while nobody catches. One catcher at a time: the end of any of them clears it.
CaughtWarnings* catcher = nullptr;

void HandleMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        std::cerr << message.toStdString() << '\n';
    else if (catcher)
        catcher->messages.append(message);
    else
        ADD_FAILURE() << "Qt warning: " << message.toStdString();
}

} // namespace

CaughtWarnings::CaughtWarnings()
{
    catcher = this;
}

CaughtWarnings::~CaughtWarnings()
{
    catcher = nullptr;
}

} // namespace zintari

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    // Comes before the application object, which chooses its platform when it is made.
    zintari::Harness::UseOffscreenPlatform();
    const QGuiApplication application(argc, argv);
    qInstallMessageHandler(zintari::HandleMessage);
    return RUN_ALL_TESTS();
}
