/*
 * Fetches addresses over https, or plain http to the loopback host, on a background thread that
 * drives curl's multi interface. An address is first parsed and checked; a refused one is answered
 * at once, without starting a worker. Otherwise the parsed handle, the bounded options and a
 * completion source travel as a job through a locked queue to the worker, which runs many
 * transfers at once and sets each result when curl reports it done. Failures come back as values
 * in the result. Destroying the client stops the thread and answers whatever is unfinished as
 * cancelled.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>
#include <pthread.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <csignal>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/base/Log.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace engine {
namespace {

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlDeleter>;

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
using EasyHandle = std::unique_ptr<CURL, EasyDeleter>;

struct MultiDeleter {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
using MultiHandle = std::unique_ptr<CURLM, MultiDeleter>;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string UrlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK || text == nullptr)
        return {};
    std::string value(text);
    curl_free(text);
    return value;
}

bool IsLoopbackHost(const std::string& host) {
    return host == "127.0.0.1" || host == "[::1]" || host == "localhost";
}

// The address as curl reads it, so that what is checked is what is fetched.
struct CheckedUrl {
    UrlHandle handle;
    std::string host;
    bool plainHttp = false;
    std::string refusal;
};

// An empty refusal means the address is accepted, and then handle holds it parsed. plainHttp is
// set only for http to the loopback host.
CheckedUrl Check(const std::string& url) {
    CheckedUrl checked;
    if (url.empty()) {
        checked.refusal = "empty address";
        return checked;
    }
    if (url.size() > HttpClient::MaxUrlLength) {
        checked.refusal = "address too long";
        return checked;
    }
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x21 || c == 0x7f; })) {
        checked.refusal = "address with spaces or control characters";
        return checked;
    }
    InitCurlOnce();
    checked.handle.reset(curl_url());
    // With flags of 0 curl supplies no default scheme, so "host/path" fails here.
    if (!checked.handle || curl_url_set(checked.handle.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        checked.refusal = "not an absolute address";
        return checked;
    }
    // Lowercased so that "HTTP" and "http" are judged alike.
    const std::string scheme = Lower(UrlPart(checked.handle.get(), CURLUPART_SCHEME));
    checked.host = Lower(UrlPart(checked.handle.get(), CURLUPART_HOST));
    if (checked.host.empty()) {
        checked.refusal = "address without a host";
    } else if (scheme == "http") {
        if (IsLoopbackHost(checked.host))
            checked.plainHttp = true;
        else
            checked.refusal = "plain http is only allowed to the loopback host";
    } else if (scheme != "https") {
        checked.refusal = "scheme " + scheme + " is not allowed";
    }
    return checked;
}

HttpClient::Options Normalized(HttpClient::Options options) {
    // Written as a negation so that NaN, which fails every comparison, gets the default along with
    // zero and negative values.
    if (!(options.timeoutSeconds > 0.0))
        options.timeoutSeconds = HttpClient::DefaultTimeoutSeconds;
    options.timeoutSeconds = std::min(options.timeoutSeconds, HttpClient::MaxTimeoutSeconds);
    if (options.maxBodyBytes == 0)
        options.maxBodyBytes = HttpClient::DefaultMaxBodyBytes;
    // A negative count becomes 0, meaning no redirects are followed; passed on to curl, -1 would
    // mean no limit.
    options.maxRedirects = std::clamp(options.maxRedirects, 0, 20);
    return options;
}

HttpClient::Result Failed(HttpClient::Failure failure, std::string error) {
    HttpClient::Result result;
    result.failure = failure;
    result.error = std::move(error);
    return result;
}

}  // namespace

class HttpClient::Worker {
public:
    struct Job {
        UrlHandle url;
        bool plainHttp = false;
        Options options;
        // Answered on one path per job: by Add or Start when setup fails, by Finish when curl is
        // done, or as cancelled by Run or the destructor at shutdown.
        TaskCompletionSource<Result> done;
    };

    explicit Worker(std::string caPem) : caPem_(std::move(caPem)), multi_(curl_multi_init()) {
        // Started in the constructor's body, when all the members that Run uses are already built.
        if (multi_)
            thread_ = std::thread([this] { Run(); });
    }

    ~Worker() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        // Cuts short the worker's poll, which could otherwise hold up the join for as long as a
        // second.
        if (multi_)
            curl_multi_wakeup(multi_.get());
        if (thread_.joinable())
            thread_.join();
        // Jobs that the worker never took over. The thread has ended, so no lock is needed.
        for (Job& job : incoming_)
            job.done.SetResult(Failed(Failure::Cancelled, "the client was closed"));
    }

    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void Add(Job job) {
        if (!multi_) {
            job.done.SetResult(Failed(Failure::Connection, "curl could not start"));
            return;
        }
        {
            std::lock_guard lock(mutex_);
            incoming_.push_back(std::move(job));
        }
        curl_multi_wakeup(multi_.get());
    }

private:
    struct Transfer {
        // Declared before easy and so destroyed after it, because the easy handle uses the address
        // handle held in the job.
        Job job;
        EasyHandle easy;
        std::vector<uint8_t> body;
        bool tooLarge = false;
        char error[CURL_ERROR_SIZE] = {};
    };

    static size_t Write(char* data, size_t size, size_t count, void* user) {
        auto& transfer = *static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        // Subtracting cannot wrap, as the body never grows past the limit, whereas adding the
        // sizes might. With a limit of 10 and 8 bytes stored, a chunk of 3 exceeds the 2 left.
        if (bytes > transfer.job.options.maxBodyBytes - transfer.body.size()) {
            // Curl reports the stop only as a write error; this flag lets Finish tell it from
            // other failures.
            transfer.tooLarge = true;
            return 0;  // stops the transfer
        }
        transfer.body.insert(transfer.body.end(), data, data + bytes);
        return bytes;
    }

    // Worker thread.
    void Run() {
        // A peer that closes mid-write gives EPIPE here instead of a signal that ends the process.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        for (;;) {
            std::vector<Job> fresh;
            {
                // The lock covers only the swap, so Add does not wait while transfers are being
                // driven.
                std::lock_guard lock(mutex_);
                if (stop_)
                    break;
                fresh.swap(incoming_);
            }
            for (Job& job : fresh)
                Start(std::move(job));
            int running = 0;
            curl_multi_perform(multi_.get(), &running);
            int queued = 0;
            while (CURLMsg* message = curl_multi_info_read(multi_.get(), &queued)) {
                // Both values are copied as arguments, because the message need not stay valid
                // once Finish removes the handle.
                if (message->msg == CURLMSG_DONE)
                    Finish(message->easy_handle, message->data.result);
            }
            // Sleeps until there is socket activity, a wakeup or one second has passed. A wakeup
            // sent before the poll begins still ends it at once, so a job added since the swap is
            // not left waiting.
            curl_multi_poll(multi_.get(), nullptr, 0, 1000, nullptr);
        }
        for (auto& [easy, transfer] : transfers_) {
            curl_multi_remove_handle(multi_.get(), easy);
            transfer->job.done.SetResult(Failed(Failure::Cancelled, "the client was closed"));
        }
        transfers_.clear();
    }

    void Start(Job job) {
        // On the heap because curl is given pointers to the transfer and its error buffer, which
        // must stay put while ownership moves into the map.
        auto transfer = std::make_unique<Transfer>();
        transfer->job = std::move(job);
        transfer->easy.reset(curl_easy_init());
        CURL* easy = transfer->easy.get();
        if (easy == nullptr || !Configure(*transfer) ||
            curl_multi_add_handle(multi_.get(), easy) != CURLM_OK) {
            transfer->job.done.SetResult(Failed(Failure::Connection, "curl could not set up the transfer"));
            return;
        }
        transfers_.emplace(easy, std::move(transfer));
    }

    bool Configure(Transfer& transfer) {
        CURL* easy = transfer.easy.get();
        const Options& options = transfer.job.options;
        // At least 1 ms, since curl reads 0 as no limit of ours: 0.0002 s would round to 0.
        const long timeoutMs = std::max(1L, std::lround(options.timeoutSeconds * 1000.0));
        bool ok = true;
        // The first failure sticks and skips the options after it. Numbers must be passed as long
        // or curl_off_t, because curl_easy_setopt is variadic and does not convert them.
        auto set = [&](CURLoption option, auto value) {
            ok = ok && curl_easy_setopt(easy, option, value) == CURLE_OK;
        };
        set(CURLOPT_CURLU, transfer.job.url.get());
        set(CURLOPT_HTTPGET, 1L);
        // The first request may be plain http to loopback; every redirect is https.
        set(CURLOPT_PROTOCOLS_STR, transfer.job.plainHttp ? "http,https" : "https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
        set(CURLOPT_FOLLOWLOCATION, options.maxRedirects > 0 ? 1L : 0L);
        set(CURLOPT_MAXREDIRS, static_cast<long>(options.maxRedirects));
        set(CURLOPT_TIMEOUT_MS, timeoutMs);
        set(CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
        set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
        set(CURLOPT_WRITEFUNCTION, &Worker::Write);
        set(CURLOPT_WRITEDATA, static_cast<void*>(&transfer));
        set(CURLOPT_ERRORBUFFER, transfer.error);
        set(CURLOPT_USERAGENT, "brim");
        // Loopback requests go direct even when the environment names a proxy.
        if (transfer.job.plainHttp)
            set(CURLOPT_NOPROXY, "*");
        // Without a PEM text curl keeps its default certificate authorities.
        if (!caPem_.empty()) {
            curl_blob blob{caPem_.data(), caPem_.size(), CURL_BLOB_COPY};
            set(CURLOPT_CAINFO_BLOB, &blob);
        }
        return ok;
    }

    void Finish(CURL* easy, CURLcode code) {
        auto found = transfers_.find(easy);
        if (found == transfers_.end())
            return;
        // Taken out of the map first, so the transfer and its easy handle live until this function
        // returns.
        std::unique_ptr<Transfer> transfer = std::move(found->second);
        transfers_.erase(found);
        curl_multi_remove_handle(multi_.get(), easy);

        Result result;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        result.status = static_cast<int>(status);
        // An HTTP error such as 404 also ends with CURLE_OK here, so callers must look at the
        // status; it comes with its body and no failure.
        if (code == CURLE_OK) {
            result.body = std::move(transfer->body);
        } else {
            if (transfer->tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
                result.failure = Failure::TooLarge;
                result.error = "the body is larger than " +
                               std::to_string(transfer->job.options.maxBodyBytes) + " bytes";
            } else {
                // Curl does not fill the buffer for every error, so the general text for the code
                // stands in.
                result.error = transfer->error[0] != '\0' ? transfer->error : curl_easy_strerror(code);
                if (code == CURLE_OPERATION_TIMEDOUT) {
                    result.failure = Failure::TimedOut;
                } else if (code == CURLE_UNSUPPORTED_PROTOCOL || code == CURLE_TOO_MANY_REDIRECTS) {
                    // Only a redirect can get here: the first address was checked.
                    result.failure = Failure::Refused;
                    result.error = "redirect refused: " + result.error;
                } else {
                    result.failure = Failure::Connection;
                }
            }
        }
        transfer->job.done.SetResult(std::move(result));
    }

    std::string caPem_;  // copied by curl for each transfer
    MultiHandle multi_;
    std::mutex mutex_;
    bool stop_ = false;
    std::vector<Job> incoming_;
    std::map<CURL*, std::unique_ptr<Transfer>> transfers_;  // worker thread only
    std::thread thread_;
};

HttpClient::HttpClient() : HttpClient(Trust{}) {}

HttpClient::HttpClient(Trust trust) : trust_(std::move(trust)) {
    InitCurlOnce();
}

// Defined here, where Worker is complete, as its unique_ptr needs. Destruction waits for the
// worker thread to end.
HttpClient::~HttpClient() = default;

std::string HttpClient::RefusalReason(const std::string& url) {
    return Check(url).refusal;
}

Task<HttpClient::Result> HttpClient::Get(std::string url) {
    return Get(std::move(url), Options());
}

// The parameters are taken by value so that the coroutine owns them across the await.
Task<HttpClient::Result> HttpClient::Get(std::string url, Options options) {
    CheckedUrl checked = Check(url);
    if (!checked.refusal.empty()) {
        Log::Warning("HttpClient: refused an address: " + checked.refusal);
        co_return Failed(Failure::Refused, checked.refusal);
    }
    // The thread starts with the first accepted address, so a client that fetches nothing costs
    // none.
    if (!worker_)
        worker_ = std::make_unique<Worker>(trust_.caPem);
    // The log line below names only the host, not the whole address.
    const std::string host = checked.host;
    TaskCompletionSource<Result> done;
    // The job carries a copy of done, and the worker may set the result before the task is even
    // taken from this one.
    worker_->Add({std::move(checked.handle), checked.plainHttp, Normalized(options), done});
    // Nothing of this client is used past here: it may be gone when the transfer ends.
    Task<Result> pending = done.Task();
    Result result = co_await pending;
    if (result.failure != Failure::None)
        Log::Warning("HttpClient: GET from " + host + " failed: " + result.error);
    co_return result;
}

}  // namespace engine
