#include "support/harness/ServerProcess.h"

#include <QCoreApplication>

namespace zintari {

ServerProcess::ServerProcess(QStringList extraArguments)
    : LocalServer(ProgramPath(), scratch.path(), std::move(extraArguments))
{
    Start(std::chrono::seconds(30));
}

// A test has no use for a clean stop, and a frozen server would not make one.
ServerProcess::~ServerProcess()
{
    Kill();
}

QString ServerProcess::ProgramPath()
{
    return QCoreApplication::applicationDirPath() + "/zintari-server";
}

} // namespace zintari
