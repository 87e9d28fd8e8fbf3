/*
 * Runs HTTP GET requests on one background thread and hands the answers back on the thread that
 * calls poll. send keeps the request in inFlight and queues a Job of plain values; the worker
 * turns it into a curl transfer, and its end into an Outcome. poll matches outcomes to requests by
 * id and runs their callbacks, so no callback runs unless poll is called. The mutex guards just
 * the two queues and the stop flag; curl's handles are worked by the worker thread while it runs.
 */
#include "Engine/Services/HttpClient.h"

#include "Engine/Core/Immortal.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/HttpRequest.h"
#include "Engine/Services/HttpResponse.h"

#include <curl/curl.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
namespace {

// No answer the game expects comes near this; a larger one is cut off rather than filling the memory.
constexpr size_t kMaxBodyBytes = 16 * 1024 * 1024;
// Only an upper bound on an idle wait: new jobs and stopping wake the poll at once.
constexpr int kIdlePollMs = 1000;

struct Job {
    uint64_t id = 0;
    std::string url;
    std::chrono::milliseconds connectTimeout{};
    std::chrono::milliseconds readTimeout{};
};

struct Outcome {
    uint64_t id = 0;
    long status = 0;
    std::string body;
    std::string error;
};

// The state of one running download. curl holds raw pointers to it and to its error buffer, so it
// must keep its address until the easy handle is cleaned up.
struct Transfer {
    uint64_t id = 0;
    CURL* easy = nullptr;
    std::string body;
    std::array<char, CURL_ERROR_SIZE> error{};
    bool tooLarge = false;
};

// curl's write callback, called for each piece of the body. Returning fewer bytes than given makes
// curl abort the transfer. With 16,777,000 bytes held, 216 more just fit the limit and 217 do not.
size_t collect(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (transfer.body.size() + bytes > kMaxBodyBytes) {
        transfer.tooLarge = true;
        return 0;
    }
    transfer.body.append(data, bytes);
    return bytes;
}

} // namespace

/// The curl side: owns the multi handle and the thread that drives it. Objects of the engine never cross to it.
struct HttpClient::Worker {
    // Guards jobs, outcomes and stopping, the members both threads use.
    std::mutex mutex;
    std::deque<Job> jobs;
    std::vector<Outcome> outcomes;
    CURLM* multi = nullptr;
    std::thread thread;
    bool stopping = false;

    // Main thread only.
    std::map<uint64_t, Retained<HttpRequest>> inFlight;
    uint64_t nextId = 1;

    Worker() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        // Started last, in the body, so that the multi handle and all members are ready before run
        // uses them.
        thread = std::thread([this] { run(); });
    }

    ~Worker() {
        {
            // The lock ends with this block; holding it through join would block run at its own
            // lock and never finish.
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        curl_multi_wakeup(multi);
        thread.join();
        // Comes after join, when run has already removed the transfers still open. Those requests,
        // and jobs not yet started, get no outcome.
        curl_multi_cleanup(multi);
    }

    void submit(Job job) {
        {
            const std::lock_guard lock(mutex);
            jobs.push_back(std::move(job));
        }
        // The one curl multi call that is allowed from another thread. A wake-up sent before the
        // worker starts to wait is remembered, so the job is not left until the time-out.
        curl_multi_wakeup(multi);
    }

    std::vector<Outcome> takeOutcomes() {
        const std::lock_guard lock(mutex);
        // Leaves an empty list behind and frees the lock on return, so callbacks run without it.
        return std::exchange(outcomes, {});
    }

    // The worker's loop: take the queued jobs, start them, advance all transfers, collect the
    // finished ones, then sleep until there is network activity or a wake-up.
    void run() {
        std::map<CURL*, std::unique_ptr<Transfer>> transfers;
        for (;;) {
            std::deque<Job> starting;
            {
                const std::lock_guard lock(mutex);
                if (stopping) {
                    break;
                }
                // Swapping keeps the lock short; send does not wait while transfers are set up.
                starting.swap(jobs);
            }
            for (Job& job : starting) {
                start(job, transfers);
            }
            int running = 0;
            curl_multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
                if (message->msg == CURLMSG_DONE) {
                    // finish gets copies of the handle and result, because message is no longer
                    // valid once the handle is removed.
                    finish(message->easy_handle, message->data.result, transfers);
                }
            }
            curl_multi_poll(multi, nullptr, 0, kIdlePollMs, nullptr);
        }
        for (auto& [easy, transfer] : transfers) {
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
        }
    }

    void start(const Job& job, std::map<CURL*, std::unique_ptr<Transfer>>& transfers) {
        auto transfer = std::make_unique<Transfer>();
        transfer->id = job.id;
        CURL* easy = curl_easy_init();
        transfer->easy = easy;
        // curl copies the URL, so the job may go after this call.
        curl_easy_setopt(easy, CURLOPT_URL, job.url.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        // Only web addresses: a URL built from outside text must not reach files or other protocols.
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Keeps curl from using signals for time-outs, which is not suitable off the main thread.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(job.connectTimeout.count()));
        // The read time-out bounds the whole exchange, the connection included.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(job.readTimeout.count()));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &collect);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error.data());
        if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
            curl_easy_cleanup(easy);
            // A request that cannot start still gets an outcome, so it leaves inFlight and its
            // callback runs.
            deliver({job.id, 0, {}, "the request could not be started"});
            return;
        }
        // Moves only the pointer; the Transfer stays where curl was told it is.
        transfers.emplace(easy, std::move(transfer));
    }

    // Turns an ended transfer into an outcome. The status stays 0 when no response came, and a
    // body received with an error status is kept beside the error text.
    void finish(CURL* easy, CURLcode result, std::map<CURL*, std::unique_ptr<Transfer>>& transfers) {
        const auto found = transfers.find(easy);
        Transfer& transfer = *found->second;
        Outcome outcome{transfer.id, 0, std::move(transfer.body), {}};
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &outcome.status);
        // Tested first: an answer cut off by collect also ends as a curl write error, whose text
        // would hide the cause.
        if (transfer.tooLarge) {
            outcome.error = "the answer is too large";
        } else if (result != CURLE_OK) {
            outcome.error = transfer.error[0] ? transfer.error.data() : curl_easy_strerror(result);
        } else if (outcome.status < 200 || outcome.status >= 300) {
            outcome.error = format("HTTP status %ld", outcome.status);
        }
        // The handle goes before the Transfer it points into, and the error text was copied above.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        transfers.erase(found);
        deliver(std::move(outcome));
    }

    void deliver(Outcome outcome) {
        const std::lock_guard lock(mutex);
        outcomes.push_back(std::move(outcome));
    }
};

HttpClient* HttpClient::getInstance() {
    return &immortal<HttpClient>();
}

HttpClient::HttpClient() : m_worker(std::make_unique<Worker>()) {}

// Defaulted here, where Worker is complete, as unique_ptr needs to destroy it. Its destructor
// stops and joins the thread.
HttpClient::~HttpClient() = default;

// Null is ignored. The URL and time-outs are copied now, so later changes affect only later
// requests.
void HttpClient::send(HttpRequest* request) {
    if (!request) {
        return;
    }
    const uint64_t id = m_worker->nextId++;
    m_worker->inFlight.emplace(id, request);
    m_worker->submit({id, request->getUrl(), m_connectTimeout, m_readTimeout});
}

// Delivers what has finished since the last call, in order of completion, which may differ from
// the order of sending.
void HttpClient::poll() {
    for (Outcome& outcome : m_worker->takeOutcomes()) {
        const auto found = m_worker->inFlight.find(outcome.id);
        if (found == m_worker->inFlight.end()) {
            continue;
        }
        const Retained<HttpRequest> request = std::move(found->second);
        // Removed before the callback runs, so the callback may call send and pendingCount no
        // longer counts this request. The local reference keeps the request alive until the
        // callback returns.
        m_worker->inFlight.erase(found);
        const Retained<HttpResponse> response =
            make<HttpResponse>(request.get(), outcome.status, std::move(outcome.body), std::move(outcome.error));
        request->getResponseCallback()(response.get());
    }
}

// Counts until delivery: a finished transfer is still pending until poll hands it over.
size_t HttpClient::pendingCount() const {
    return m_worker->inFlight.size();
}

} // namespace engine
