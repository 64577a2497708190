#pragma once

#include "support/AppTest.h"

#include <QTcpServer>

namespace zintari {

/// A test against a web server that says what it is told to, and hangs when it has nothing to say.
class ScriptedServerTest : public AppTest
{
protected:
    static constexpr const char* SIGNED_IN = R"({"success":true,"user":{"id":7},"token":"t"})";
    /// An error after which the player stays on the screen.
    static constexpr const char* REFUSED = R"({"error":{"title":"Nee","message":"Nu niet.","onError":3}})";

    ScriptedServerTest();

    /// The reply to the oldest request without one, or else to the next.
    void Answer(const QByteArray& body, int status = 200);
    /// The reply to the next request that comes, while older ones still wait for theirs.
    void AnswerNextToCome(const QByteArray& body, int status = 200);
    /// Restarts with the stored id 7 and token "t", which sends the automatic sign-in.
    void RestartWithAccount();
    /// Goes to the main menu as that account.
    void SignIn();

    QTcpServer listener;

private:
    void SendAnswers();

    QList<QByteArray> _answers;
    QList<QByteArray> _answersToCome;
    QList<QTcpSocket*> _waiting;
};

} // namespace zintari
