#include "server/ApiFixture.h"
#include "support/harness/ServerProcess.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>

#include <arpa/inet.h>
#include <atomic>
#include <deque>
#include <functional>
#include <limits>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace zintari::server {

namespace {

using namespace std::chrono_literals;

/// How long a player may wait for a sign-in while a crowd loads the server, unless ten sign-ins alone
/// take longer on this machine, when it is busy with more than this test. The sanitizers' build runs
/// the server some times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 QUICK_SIGN_IN_MS = 3000;
#else
constexpr qint64 QUICK_SIGN_IN_MS = 1000;
#endif
constexpr qint64 SIGN_INS_ALONE = 10;

/// A connection from one of the loopback addresses from 127.0.0.2 up, which stand in for other
/// clients.
class ClientSocket
{
public:
    ClientSocket(const QString& source, int port) : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
        inet_pton(AF_INET, qPrintable(source), &address.sin_addr);
        const bool bound = bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        address.sin_port = htons(static_cast<uint16_t>(port));
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        if (!bound || connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot connect from " + source.toStdString());
    }
    ~ClientSocket()
    {
        if (_socket >= 0)
            close(_socket);
    }
    ClientSocket(ClientSocket&& other) noexcept : _socket(std::exchange(other._socket, -1)) {}
    ClientSocket(const ClientSocket&) = delete;
    ClientSocket& operator=(const ClientSocket&) = delete;
    ClientSocket& operator=(ClientSocket&& other) noexcept
    {
        std::swap(_socket, other._socket);
        return *this;
    }

    /// Whether the server has written or closed within that time.
    bool Answered(std::chrono::milliseconds within = 0ms) const
    {
        pollfd watched{.fd = _socket, .events = POLLIN, .revents = 0};
        return poll(&watched, 1, static_cast<int>(within.count())) > 0;
    }

    /// Sends the request, and returns what comes back until the server closes, within 10 s.
    std::string Exchange(const std::string& request)
    {
        send(_socket, request.data(), request.size(), MSG_NOSIGNAL);
        std::string received;
        std::array<char, 4096> buffer{};
        for (const QDeadlineTimer patience(10s);
             Answered(std::chrono::milliseconds(std::max<qint64>(0, patience.remainingTime())));) {
            const ssize_t size = recv(_socket, buffer.data(), buffer.size(), 0);
            if (size <= 0)
                break;
            received.append(buffer.data(), static_cast<size_t>(size));
        }
        return received;
    }

private:
    int _socket;
};

/// Sets how many descriptors this process, and a program that it starts, may open.
struct DescriptorLimit
{
    explicit DescriptorLimit(rlim_t wanted)
    {
        rlimit descriptors{};
        getrlimit(RLIMIT_NOFILE, &descriptors);
        descriptors.rlim_cur = std::min(descriptors.rlim_max, wanted);
        setrlimit(RLIMIT_NOFILE, &descriptors);
    }
};

/// Threads that each send one request after another, until the crowd is stopped.
class Crowd
{
public:
    /// `send` sends the member's request of that round.
    Crowd(int size, const std::function<void(int member, int round)>& send)
    {
        for (int member = 0; member < size; ++member) {
            _members.emplace_back([this, send, member] {
                for (int round = 0; !_done; ++round) {
                    try {
                        send(member, round);
                        ++_sent;
                    } catch (const std::runtime_error&) {
                        ADD_FAILURE() << "a member of the crowd could not connect";
                        return;
                    }
                }
            });
        }
    }
    ~Crowd() { Stop(); }
    Q_DISABLE_COPY_MOVE(Crowd)

    /// Returns how many requests were sent.
    int Stop()
    {
        _done = true;
        _members.clear();
        return _sent;
    }

private:
    std::atomic<bool> _done = false;
    std::atomic<int> _sent = 0;
    std::vector<std::jthread> _members;
};

/// The real server, which trusts a proxy at 127.0.0.9, and clients at addresses of their own.
class HostileClients : public testing::Test
{
protected:
    static constexpr const char* OWNER = "127.0.0.4";
    static constexpr const char* PROXY = "127.0.0.9";

    HostileClients()
    {
        // Room for the crowd of connections on this side.
        DescriptorLimit(4096);
        const User form{.username = "Anna", .email = "anna@example.org", .password = PASSWORD};
        const RegisterResult result = Post(OWNER, RegisterRequest{{140, form}});
        _anna = result.user.value_or(User{});
        _anna.token = result.token;
    }

    /// The reply's record, empty when it was not a good HTTP reply.
    template <typename TRequest>
    typename TRequest::ResultType Post(const QString& source, const TRequest& request,
                                       const std::string& headers = {}) const
    {
        const std::string form = EncodeForm(WriteJson(request)).toStdString();
        const std::string reply = ClientSocket(source, _server.port())
                                      .Exchange(std::string("POST /") + TRequest::PATH + " HTTP/1.1\r\n" +
                                                "Content-Type: " + FORM_CONTENT_TYPE +
                                                "\r\nContent-Length: " + std::to_string(form.size()) +
                                                "\r\n" + headers + "\r\n" + form);
        const size_t bodyStart = reply.find("\r\n\r\n");
        if (!reply.starts_with("HTTP/1.1 200") || bodyStart == std::string::npos)
            return {};
        return ReadJson<typename TRequest::ResultType>(QByteArray::fromStdString(reply.substr(bodyStart + 4)))
            .value_or(typename TRequest::ResultType{});
    }

    LoginResult SignIn(const QString& source, const QString& password, const std::string& headers = {}) const
    {
        return Post(source, LoginRequest{{140, User{.email = _anna.email, .password = password}}}, headers);
    }

    /// The longest that a sign-in beside a crowd may take: measured on the server alone, the fastest of
    /// a few.
    qint64 QuickSignInMs() const
    {
        qint64 alone = std::numeric_limits<qint64>::max();
        for (int attempt = 0; attempt < 3; ++attempt) {
            QElapsedTimer timer;
            timer.start();
            EXPECT_TRUE(SignIn(OWNER, PASSWORD).success);
            alone = std::min(alone, timer.elapsed());
        }
        RecordProperty("signInAloneMs", static_cast<int>(alone));
        return std::max(QUICK_SIGN_IN_MS, SIGN_INS_ALONE * alone);
    }

    bool Submit(const QString& source, int score) const
    {
        return Post(source,
                    SubmitScoreRequest{
                        {140, _anna}, Gametype::TILE, score, QuorvanUtils::GenerateHash(_anna, score)})
            .success;
    }

    /// Opens that many connections from `source` that send nothing, and returns how many of them the
    /// server turns away at once.
    int OpenSilent(const QString& source, int count)
    {
        const size_t first = _silent.size();
        for (int i = 0; i < count; ++i)
            _silent.emplace_back(source, _server.port());
        const auto turnedAway = [&] {
            return std::count_if(_silent.begin() + static_cast<qsizetype>(first), _silent.end(),
                                 [](const ClientSocket& socket) { return socket.Answered(); });
        };
        // Long enough for all of them to have been looked at, short of the time for the headers.
        std::this_thread::sleep_for(1s);
        return static_cast<int>(turnedAway());
    }

    /// The server starts with as few descriptors as a service manager commonly gives.
    const DescriptorLimit _asFromAServiceManager{1024};
    ServerProcess _server{{"--trusted-proxy", PROXY}};
    User _anna;
    std::deque<ClientSocket> _silent;
};

TEST_F(HostileClients, SilentConnectionsGetTheirShareAndKeepNobodyWaiting)
{
    if (rlimit descriptors{}; getrlimit(RLIMIT_NOFILE, &descriptors) == 0 && descriptors.rlim_cur < 2000)
        GTEST_SKIP() << "the system allows too few descriptors for the crowd";
    QElapsedTimer sinceOpening;
    sinceOpening.start();
    EXPECT_EQ(OpenSilent("127.0.0.2", 1000), 700);
    EXPECT_EQ(OpenSilent("127.0.0.3", 350), 50);
    // The last hundred places are for addresses that hold hardly any.
    EXPECT_EQ(OpenSilent("127.0.0.5", 350), 150);

    QElapsedTimer answer;
    answer.start();
    EXPECT_TRUE(SignIn("127.0.0.6", PASSWORD).success);
    RecordProperty("signInMs", static_cast<int>(answer.elapsed()));
    EXPECT_LT(answer.elapsed(), 1000);
    EXPECT_TRUE(Submit(OWNER, 1));
    EXPECT_LT(answer.elapsed(), 1000);

    const auto held =
        std::ranges::find_if(_silent, [](const ClientSocket& socket) { return !socket.Answered(); });
    ASSERT_NE(held, _silent.end());
    EXPECT_TRUE(held->Answered(8s));
    EXPECT_GE(sinceOpening.elapsed(), 4500) << "closed before the time for the headers";
    EXPECT_LT(sinceOpening.elapsed(), 7000);
}

TEST_F(HostileClients, AFullServerLetsInAnAddressThatHoldsFew)
{
    if (rlimit descriptors{}; getrlimit(RLIMIT_NOFILE, &descriptors) == 0 && descriptors.rlim_cur < 2000)
        GTEST_SKIP() << "the system allows too few descriptors for the crowd";
    // Together they want far more places than there are, and open a new connection for each one closed.
    constexpr int HOLDERS = 40;
    constexpr int HELD = 40;
    std::atomic<bool> done = false;
    std::atomic<int> reconnections = 0;
    std::jthread holders([&] {
        std::deque<std::pair<QString, ClientSocket>> held;
        for (int holder = 0; holder < HOLDERS; ++holder) {
            const QString source = QString("127.0.2.%1").arg(10 + holder);
            for (int connection = 0; connection < HELD; ++connection)
                held.emplace_back(source, ClientSocket(source, _server.port()));
        }
        for (const QDeadlineTimer patience(30s); !done && !patience.hasExpired();) {
            for (auto& [source, socket] : held) {
                if (socket.Answered()) {
                    socket = ClientSocket(source, _server.port());
                    ++reconnections;
                }
            }
            std::this_thread::sleep_for(50ms);
        }
    });
    std::this_thread::sleep_for(2s);

    // Also while the server closes the first crowd for sending nothing, and the crowd comes back.
    int answeredInTime = 0;
    qint64 longest = 0;
    QElapsedTimer answer;
    for (int signIn = 0; signIn < 10; ++signIn) {
        answer.start();
        const bool signedIn = SignIn("127.0.3.1", PASSWORD).success;
        longest = std::max(longest, answer.elapsed());
        answeredInTime += signedIn && answer.elapsed() < 1000 ? 1 : 0;
        std::this_thread::sleep_for(400ms);
    }
    done = true;
    holders.join();

    RecordProperty("reconnections", reconnections.load());
    RecordProperty("longestSignInMs", static_cast<int>(longest));
    EXPECT_GT(reconnections, 100) << "the server was not full";
    EXPECT_EQ(answeredInTime, 10) << "the longest took " << longest << " ms";
}

TEST_F(HostileClients, BehindTheTrustedProxyTheClientIsTheAddressItForwards)
{
    EXPECT_EQ(OpenSilent(PROXY, 350), 0) << "the proxy's connections are its clients'";

    for (int attempt = 0; attempt < 5; ++attempt)
        EXPECT_TRUE(Refused(SignIn("127.0.0.2", "fout"), Refusals::WRONG_CREDENTIALS));
    const std::pair<const char*, std::string> stranger[] = {
        {"127.0.0.2", ""},
        {"127.0.0.2", "X-Forwarded-For: 127.0.0.3\r\n"},
        {PROXY, "X-Forwarded-For: 127.0.0.3, 127.0.0.2\r\n"},
    };
    for (const auto& [source, headers] : stranger)
        EXPECT_TRUE(Refused(SignIn(source, PASSWORD, headers), Refusals::TOO_MANY_ATTEMPTS)) << headers;
    EXPECT_TRUE(SignIn(PROXY, PASSWORD, "X-Forwarded-For: 127.0.0.2, 127.0.0.3\r\n").success);
    EXPECT_TRUE(SignIn(OWNER, PASSWORD).success);
}

TEST_F(HostileClients, SignInsAndScoresStayQuickBesideACrowdOfWrongPasswords)
{
    // Each from an address of its own, so that no throttle stops them for a good while: the order in
    // which hashes take turns is what lets the player in.
    const qint64 quick = QuickSignInMs();
    constexpr int GUESSERS = 80;
    Crowd guessers(GUESSERS, [this](int guesser, int round) {
        const User somebody{.email = QString("speler%1-%2@example.org").arg(guesser).arg(round),
                            .password = "fout"};
        Post(QString("127.0.0.%1").arg(10 + guesser), LoginRequest{{140, somebody}});
    });
    std::this_thread::sleep_for(1s);

    QElapsedTimer timer;
    timer.start();
    qint64 longestSignIn = 0;
    qint64 longestSubmission = 0;
    for (int round = 1; round <= 5; ++round) {
        timer.restart();
        EXPECT_TRUE(SignIn(OWNER, PASSWORD).success);
        longestSignIn = std::max(longestSignIn, timer.restart());
        EXPECT_TRUE(Submit(OWNER, round));
        longestSubmission = std::max(longestSubmission, timer.elapsed());
    }
    const int guesses = guessers.Stop();

    RecordProperty("guesses", guesses);
    RecordProperty("longestSignInMs", static_cast<int>(longestSignIn));
    RecordProperty("longestSubmissionMs", static_cast<int>(longestSubmission));
    EXPECT_GT(guesses, 20) << "the guesses did not load the server";
    EXPECT_LT(longestSignIn, quick);
    EXPECT_LT(longestSubmission, 500);
}

TEST_F(HostileClients, SignInsStayQuickBesideOnePlayersCrowdOfPasswordChanges)
{
    // One signed-in player, from one address, who changes his password over and over: each change
    // costs a hash, as a sign-in does.
    const qint64 quick = QuickSignInMs();
    const User form{.username = "Bert", .email = "bert@example.org", .password = PASSWORD};
    const RegisterResult registered = Post("127.0.0.5", RegisterRequest{{140, form}});
    User bert = registered.user.value_or(User{});
    bert.token = registered.token;
    constexpr int CHANGERS = 80;
    Crowd changers(CHANGERS, [&](int, int round) {
        Post("127.0.0.5", UpdateUserRequest{{140, bert}, User{.password = QString("nieuw-%1").arg(round)}});
    });
    std::this_thread::sleep_for(1s);

    QElapsedTimer timer;
    qint64 longestSignIn = 0;
    int signedIn = 0;
    for (int round = 0; round < 5; ++round) {
        timer.start();
        signedIn += SignIn(OWNER, PASSWORD).success ? 1 : 0;
        longestSignIn = std::max(longestSignIn, timer.elapsed());
    }
    const int changes = changers.Stop();

    RecordProperty("changes", changes);
    RecordProperty("longestSignInMs", static_cast<int>(longestSignIn));
    EXPECT_GT(changes, 20) << "the changes did not load the server";
    EXPECT_EQ(signedIn, 5);
    EXPECT_LT(longestSignIn, quick);
}

TEST_F(HostileClients, SignInsGoBeforeACrowdOfRegistrations)
{
    // All at once for one name, which makes them all cost a hash and only the first write an account;
    // once it is taken, for the next. Each moves to another address and network before a limit on
    // registrations stops it.
    const qint64 quick = QuickSignInMs();
    constexpr int REGISTRARS = 80;
    std::atomic<int> name = 0;
    Crowd registrars(REGISTRARS, [&](int registrar, int round) {
        int current = name;
        const User form{.username = QString("naam%1").arg(current),
                        .email = QString("naam%1@example.org").arg(current),
                        .password = PASSWORD};
        const QString source =
            QString("127.%1.%2.%3").arg(3 + round / 20).arg(registrar).arg(10 + round / 5 % 4);
        if (Refused(Post(source, RegisterRequest{{140, form}}), Refusals::EMAIL_TAKEN))
            name.compare_exchange_strong(current, current + 1);
    });
    std::this_thread::sleep_for(1s);

    QElapsedTimer timer;
    qint64 longestSignIn = 0;
    for (int round = 0; round < 5; ++round) {
        timer.start();
        EXPECT_TRUE(SignIn(OWNER, PASSWORD).success);
        longestSignIn = std::max(longestSignIn, timer.elapsed());
    }
    const int registrations = registrars.Stop();

    RecordProperty("registrations", registrations);
    RecordProperty("longestSignInMs", static_cast<int>(longestSignIn));
    EXPECT_GT(registrations, 20) << "the registrations did not load the server";
    EXPECT_LT(longestSignIn, quick);
    // A sign-in that waited in vain for a hash would have been no attempt: all five are left.
    for (int typo = 0; typo < 5; ++typo)
        EXPECT_TRUE(Refused(SignIn(OWNER, "fout"), Refusals::WRONG_CREDENTIALS)) << typo;
}

} // namespace

} // namespace zintari::server
