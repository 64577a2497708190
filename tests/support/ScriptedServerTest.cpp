/*
 * Plays a web server inside the test's own process, with replies that the test writes out.
 * Requests and replies may come in either order: whichever is first waits in a list for the other.
 */
#include "support/ScriptedServerTest.h"

#include "online/account/UserManager.h"

#include <QTcpSocket>

namespace zintari {

ScriptedServerTest::ScriptedServerTest()
{
    listener.listen(QHostAddress::LocalHost);
    app.UseServer(QStringLiteral("http://127.0.0.1:%1/").arg(listener.serverPort()));
    QObject::connect(&listener, &QTcpServer::newConnection, [this] {
        QTcpSocket* socket = listener.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
            // Data without the form field, such as headers that arrive ahead of the body, are not
            // answered.
            if (!socket->readAll().contains("request="))
                return;
            if (!_answersToCome.isEmpty()) {
                socket->write(_answersToCome.takeFirst());
                return;
            }
            _waiting.append(socket);
            SendAnswers();
        });
    });
}

namespace {

QByteArray HttpReply(const QByteArray& body, int status)
{
    // The connection is left open, so the length tells the client where the body ends.
    return "HTTP/1.1 " + QByteArray::number(status) +
           " Scripted\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

} // namespace

void ScriptedServerTest::Answer(const QByteArray& body, int status)
{
    _answers.append(HttpReply(body, status));
    SendAnswers();
}

void ScriptedServerTest::AnswerNextToCome(const QByteArray& body, int status)
{
    _answersToCome.append(HttpReply(body, status));
}

void ScriptedServerTest::RestartWithAccount()
{
    UserManager::Instance().setAcceptedPrivacyPolicy(true);
    Prefs().SetInt("UserID", 7);
    Prefs().SetString("UserToken", "t");
    app.Restart();
}

void ScriptedServerTest::SignIn()
{
    Answer(SIGNED_IN);
    RestartWithAccount();
    app.Settle();
}

void ScriptedServerTest::SendAnswers()
{
    // Oldest goes with oldest. Called whenever either list grows, so at most one of them has
    // anything left afterwards.
    while (!_answers.isEmpty() && !_waiting.isEmpty())
        _waiting.takeFirst()->write(_answers.takeFirst());
}

} // namespace zintari
