/*
 * Runs the HTTP client against a small web server in the same process and checks how answers,
 * failures and follow-up requests reach their receiver. The server listens on its own thread and
 * gives a greeting, a delayed answer or an error. Requests are sent first, and callbacks run when
 * the test polls, so each test decides when delivery happens. The receiver records what came and
 * on which thread.
 */
#include "Engine/Core/Object.h"
#include "Engine/Services/HttpClient.h"
#include "Engine/Services/HttpRequest.h"
#include "Engine/Services/HttpResponse.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <thread>

using namespace engine;
using namespace std::chrono_literals;

namespace {

/// A web server on a free loopback port, for as long as it lives.
class LoopbackServer {
public:
    LoopbackServer() {
        m_server.Get("/hello", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content("你好 " + request.get_param_value("name"), "text/plain");
        });
        m_server.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(m_mutex);
            // Holds the answer until the destructor releases it, for five seconds at most. The
            // flag is tested under the lock, so a release made before the wait begins is not
            // missed.
            m_release.wait_for(lock, 5s, [this] { return m_released; });
            response.set_content("late", "text/plain");
        });
        m_server.Get("/broken", [](const httplib::Request&, httplib::Response& response) {
            response.status = 500;
            response.set_content("oops", "text/plain");
        });
        // Bound before the thread starts, so the port number is known to url() as soon as the
        // constructor ends.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // Waits up to about a second, 500 times 2 ms, so that the tests and stop() do not meet a
        // server that is still starting.
        for (int tries = 0; tries < 500 && !m_server.is_running(); ++tries) {
            std::this_thread::sleep_for(2ms);
        }
    }

    ~LoopbackServer() {
        {
            const std::lock_guard lock(m_mutex);
            // Set and announced before the server is stopped and joined; otherwise a handler still
            // waiting in /slow would hold up the end of the test until its five seconds are over.
            m_released = true;
        }
        m_release.notify_all();
        m_server.stop();
        m_thread.join();
    }

    std::string url(std::string_view path) const {
        return "http://127.0.0.1:" + std::to_string(m_port) + std::string(path);
    }

private:
    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
    std::mutex m_mutex;
    std::condition_variable m_release;
    bool m_released = false;
};

struct Receiver : Object {
    std::vector<std::string> bodies;
    // Retained, so a test can read a response after its callback has returned.
    std::vector<Retained<HttpResponse>> responses;
    std::thread::id thread;

    void onResponse(HttpResponse* response) {
        thread = std::this_thread::get_id();
        responses.emplace_back(response);
        bodies.push_back(response->getResponseData());
    }
};

HttpRequest* requestFor(const std::string& url, Receiver* receiver, std::string tag = {}) {
    HttpRequest* request = HttpRequest::create();
    request->setUrl(url);
    // The tag can be read back through the response's request, which lets a test tell answers
    // apart whatever order they come in.
    request->setTag(std::move(tag));
    request->setResponseCallback({receiver, &Receiver::onResponse});
    return request;
}

/// Polls like the director's frames until nothing is pending or the time is up.
void pollUntilDelivered(HttpClient& client, std::chrono::milliseconds limit = 5s) {
    // Running out of time is not reported, so callers must check what arrived. The pending count
    // is read anew on each turn, so a request sent from inside a callback keeps the loop going.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (client.pendingCount() > 0 && std::chrono::steady_clock::now() < deadline) {
        client.poll();
        drainAutoreleasePool();
        std::this_thread::sleep_for(5ms);
    }
}

// Members go in reverse order: the receiver, then the client, then the server, so the client ends
// while its server still stands.
struct HttpClientTest : testing::Test {
    LoopbackServer server;
    HttpClient client;
    Retained<Receiver> receiver = make<Receiver>();
};

} // namespace

TEST_F(HttpClientTest, DeliversTheAnswerOnTheMainThreadOnlyWhenPolled) {
    client.send(requestFor(server.url("/hello?name=%E4%BE%A0"), receiver, "greeting"));
    drainAutoreleasePool();
    // Ample time for a loopback answer to arrive, so an empty receiver here shows that delivery
    // waits for poll() and not for the network.
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(receiver->bodies.empty());

    pollUntilDelivered(client);

    ASSERT_EQ(receiver->responses.size(), 1u);
    const HttpResponse& response = *receiver->responses[0];
    EXPECT_TRUE(response.isSucceed());
    EXPECT_EQ(response.getResponseCode(), 200);
    EXPECT_EQ(response.getResponseData(), "你好 侠");
    EXPECT_EQ(response.getHttpRequest()->getTag(), "greeting");
    EXPECT_EQ(receiver->thread, std::this_thread::get_id());
}

TEST_F(HttpClientTest, FailuresAreDeliveredAsFailures) {
    // Far below the five seconds for which /slow holds its answer, so that request fails by
    // running out of time.
    client.setTimeoutForRead(200ms);
    const std::string refused = "http://127.0.0.1:1/";
    const std::vector<std::string> urls = {server.url("/broken"), server.url("/slow"), refused, "file:///etc/hostname"};
    for (const std::string& url : urls) {
        client.send(requestFor(url, receiver, url));
    }
    const auto started = std::chrono::steady_clock::now();

    pollUntilDelivered(client);

    EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
    ASSERT_EQ(receiver->responses.size(), urls.size());
    for (const Retained<HttpResponse>& response : receiver->responses) {
        // Failures need not arrive in the order of sending; each request carries its URL as its
        // tag, and the checks go by that.
        const std::string& url = response->getHttpRequest()->getTag();
        EXPECT_FALSE(response->isSucceed()) << url;
        EXPECT_FALSE(response->getErrorBuffer().empty()) << url;
        // Only /broken got an HTTP answer, so it alone has a status, 500; the timeout, the refused
        // connection and the file URL report 0.
        EXPECT_EQ(response->getResponseCode(), url == server.url("/broken") ? 500 : 0) << url;
    }
}

TEST_F(HttpClientTest, ASlowRequestDoesNotHoldUpAQuickOne) {
    client.send(requestFor(server.url("/slow"), receiver));
    client.send(requestFor(server.url("/hello?name=a"), receiver));
    // Three seconds is less than /slow takes, so a client that served one request after another
    // would fail here.
    const auto deadline = std::chrono::steady_clock::now() + 3s;
    while (receiver->bodies.empty() && std::chrono::steady_clock::now() < deadline) {
        client.poll();
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_THAT(receiver->bodies, testing::ElementsAre("你好 a"));
    EXPECT_EQ(client.pendingCount(), 1u);
}

TEST_F(HttpClientTest, NothingIsCalledOnceTheTargetIsGone) {
    const Weak<Receiver> watcher = receiver.get();
    client.send(requestFor(server.url("/hello"), receiver));
    drainAutoreleasePool();
    receiver.reset();
    // Proves that the pending request does not keep its target alive. The pool is drained first,
    // so that no reference left there hides the result.
    ASSERT_EQ(watcher.get(), nullptr);

    pollUntilDelivered(client);

    EXPECT_EQ(client.pendingCount(), 0u);
}

TEST_F(HttpClientTest, ACallbackMaySendTheNextRequest) {
    struct Chain : Receiver {
        HttpClient* client = nullptr;
        std::string next;
        void onFirst(HttpResponse* response) {
            onResponse(response);
            // Sends while poll() is still delivering, so the client must accept a new request at
            // that moment. The second request reports to onResponse, which ends the chain after
            // two answers.
            client->send(requestFor(next, this));
        }
    };
    Retained<Chain> chain = make<Chain>();
    chain->client = &client;
    chain->next = server.url("/hello?name=b");
    HttpRequest* first = requestFor(server.url("/hello?name=a"), chain);
    first->setResponseCallback({chain.get(), &Chain::onFirst});
    client.send(first);

    pollUntilDelivered(client);

    EXPECT_THAT(chain->bodies, testing::ElementsAre("你好 a", "你好 b"));
}
