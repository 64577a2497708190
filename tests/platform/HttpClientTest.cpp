#include "platform/HttpClient.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace zintari {

namespace {

using namespace std::chrono_literals;

void ProcessEventsUntil(const std::function<bool()>& done, std::chrono::milliseconds most)
{
    for (const QDeadlineTimer deadline(most); !done() && !deadline.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// A server that never answers one kind of request, as one that has stalled or sits behind a line gone
// dead would, and answers the other at once. The app gives up on a reply long before the limit; once
// the requests that hang have passed it, the next one is served all the same.
TEST(HttpClientTest, RequestsThatHangGiveTheirConnectionsBack)
{
    // More than there are connections to one server at once.
    constexpr int HANGING = 8;
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, [socket] {
                const QByteArray request = socket->readAll();
                if (request.startsWith("POST /api/user/login "))
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}");
            });
        }
    });

    HttpClient client(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort())), {}, 300ms);
    std::vector<WebClient::Failure> failures;
    for (int i = 0; i < HANGING; ++i)
        client.PostForm("api/hang", "request={}",
                        [&](const WebClient::Reply& reply) { failures.push_back(reply.failure); });
    ProcessEventsUntil([&] { return std::ssize(failures) == HANGING; }, 2s);
    EXPECT_EQ(std::ranges::count(failures, WebClient::Failure::Other), HANGING);

    std::optional<WebClient::Reply> answered;
    client.PostForm("api/user/login", "request={}", [&](const WebClient::Reply& reply) { answered = reply; });
    ProcessEventsUntil([&] { return answered.has_value(); }, 5s);
    ASSERT_TRUE(answered.has_value()) << "held up behind the requests that hang";
    EXPECT_EQ(answered->failure, WebClient::Failure::None);
    EXPECT_EQ(answered->body, "{}");
}

} // namespace

} // namespace zintari
