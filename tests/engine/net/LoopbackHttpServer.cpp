/*
 * Listens on a loopback address from construction on, with one thread that accepts connections and
 * one worker thread per connection. A worker does the TLS handshake if there is one, reads to the
 * end of the request headers, records the target, asks the handler for a Reply and then writes its
 * bytes or holds the connection open. The waits for input are short polls that recheck stop_,
 * which is how the destructor gets the threads to finish before it closes the listener. mutex_
 * guards targets_ and the growth of workers_. The handler runs outside it on the workers, so
 * several calls may overlap.
 */
#include "tests/engine/net/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "tests/engine/net/TestTls.h"

namespace net_test {
namespace {

constexpr size_t MaxRequestBytes = 16 * 1024;

// Blocks the signal for the calling thread. OpenSSL writes to the socket without MSG_NOSIGNAL, so
// a client that closes early would otherwise end the whole process.
void BlockSigpipe() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

// Waits up to 20 ms for the socket to be readable.
bool Readable(int socket) {
    pollfd entry{socket, POLLIN, 0};
    // Hang-ups and errors count as readable too, so a true result means that the next read returns
    // at once, not that there is data.
    return poll(&entry, 1, 20) > 0;
}

}  // namespace

LoopbackHttpServer::Reply LoopbackHttpServer::Respond(int status, const std::string& body,
                                                      const std::string& headers) {
    Reply reply;
    // The blank line follows `headers` directly, so these must be empty or whole lines that each
    // end in CRLF.
    reply.bytes = "HTTP/1.1 " + std::to_string(status) +
                  " Test\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n" +
                  headers + "\r\n" + body;
    return reply;
}

LoopbackHttpServer::Reply LoopbackHttpServer::Redirect(const std::string& location) {
    return Respond(302, "", "Location: " + location + "\r\n");
}

LoopbackHttpServer::Reply LoopbackHttpServer::Hang() {
    Reply reply;
    reply.hang = true;
    return reply;
}

LoopbackHttpServer::LoopbackHttpServer(Handler handler, std::string address, const TestTls* tls)
    : handler_(std::move(handler)), address_(std::move(address)), tls_(tls) {
    const bool v6 = address_.find(':') != std::string::npos;
    // Zeroed storage leaves the port at 0, so bind picks a free one, which getsockname reads back
    // below.
    sockaddr_storage storage{};
    socklen_t length = 0;
    if (v6) {
        auto& in = reinterpret_cast<sockaddr_in6&>(storage);
        in.sin6_family = AF_INET6;
        if (inet_pton(AF_INET6, address_.c_str(), &in.sin6_addr) != 1)
            throw std::runtime_error("bad address " + address_);
        length = sizeof(in);
    } else {
        auto& in = reinterpret_cast<sockaddr_in&>(storage);
        in.sin_family = AF_INET;
        if (inet_pton(AF_INET, address_.c_str(), &in.sin_addr) != 1)
            throw std::runtime_error("bad address " + address_);
        length = sizeof(in);
    }
    listener_ = socket(v6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&storage), length) != 0 ||
        listen(listener_, 16) != 0) {
        // Read before close, which may overwrite errno. The listener is closed by hand because no
        // destructor runs when a constructor throws.
        const std::string error = std::strerror(errno);
        if (listener_ >= 0)
            close(listener_);
        throw std::runtime_error("cannot listen on " + address_ + ": " + error);
    }
    getsockname(listener_, reinterpret_cast<sockaddr*>(&storage), &length);
    port_ = ntohs(v6 ? reinterpret_cast<sockaddr_in6&>(storage).sin6_port
                     : reinterpret_cast<sockaddr_in&>(storage).sin_port);
    // Started last, since AcceptLoop reads listener_ without a lock.
    acceptor_ = std::thread([this] { AcceptLoop(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    stop_ = true;
    // Only the acceptor adds to workers_, so once it is joined the vector can be walked without
    // the lock.
    acceptor_.join();
    for (std::thread& worker : workers_)
        worker.join();
    close(listener_);
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
    const bool v6 = address_.find(':') != std::string::npos;
    // An IPv6 literal needs brackets to keep its colons apart from the port: ::1 becomes [::1].
    const std::string host = v6 ? "[" + address_ + "]" : address_;
    return std::string(tls_ ? "https" : "http") + "://" + host + ":" + std::to_string(port_) + path;
}

std::vector<std::string> LoopbackHttpServer::Targets() const {
    std::lock_guard lock(mutex_);
    return targets_;
}

void LoopbackHttpServer::AcceptLoop() {
    BlockSigpipe();
    while (!stop_) {
        if (!Readable(listener_))
            continue;
        const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            continue;
        // Counts connections whose handshake fails or which send no request, so it can exceed the
        // number of targets.
        ++connections_;
        std::lock_guard lock(mutex_);
        workers_.emplace_back([this, connection] {
            BlockSigpipe();
            Serve(connection);
            close(connection);
        });
    }
}

void LoopbackHttpServer::Serve(int socket) {
    // A single blocking read or write gives up after 5 s, so a peer that falls silent during the
    // handshake cannot hold up the destructor's join for good.
    timeval limit{5, 0};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof(limit));
    std::unique_ptr<SSL, decltype(&SSL_free)> ssl(nullptr, SSL_free);
    if (tls_) {
        ssl.reset(SSL_new(tls_->Context()));
        SSL_set_fd(ssl.get(), socket);
        if (SSL_accept(ssl.get()) != 1)
            return;  // e.g. the client did not trust the certificate
    }
    auto receive = [&](char* buffer, size_t size) -> long {
        if (ssl)
            return SSL_read(ssl.get(), buffer, static_cast<int>(size));
        return recv(socket, buffer, size, 0);
    };
    auto send_all = [&](const std::string& bytes) {
        size_t sent = 0;
        while (sent < bytes.size() && !stop_) {
            // Pieces of 16 KiB let stop_ be checked in between: 40000 bytes go out as 16384, 16384
            // and 7232 when each write takes its whole piece.
            const size_t chunk = std::min<size_t>(bytes.size() - sent, 16 * 1024);
            const long written = ssl ? SSL_write(ssl.get(), bytes.data() + sent, static_cast<int>(chunk))
                                     : ::send(socket, bytes.data() + sent, chunk, MSG_NOSIGNAL);
            if (written <= 0)
                return;  // the client stopped reading
            sent += static_cast<size_t>(written);
        }
    };

    std::string request;
    while (!stop_ && request.find("\r\n\r\n") == std::string::npos && request.size() < MaxRequestBytes) {
        // Bytes that OpenSSL has already decrypted are invisible to poll, so without SSL_pending
        // the loop could wait on a quiet socket with data at hand.
        if (!(ssl && SSL_pending(ssl.get()) > 0) && !Readable(socket))
            continue;
        char buffer[4096];
        const long got = receive(buffer, sizeof(buffer));
        if (got <= 0)
            return;
        request.append(buffer, static_cast<size_t>(got));
    }
    const size_t start = request.find(' ');
    // In "GET /a HTTP/1.1" the spaces are at 3 and 6, which gives the two characters "/a". With
    // fewer than two spaces the target is empty, and is still recorded and handed to the handler.
    const size_t end = start == std::string::npos ? start : request.find(' ', start + 1);
    const std::string target =
        end == std::string::npos ? std::string() : request.substr(start + 1, end - start - 1);
    {
        std::lock_guard lock(mutex_);
        targets_.push_back(target);
    }
    const Reply reply = handler_(target);
    if (reply.hang) {
        // Until the client gives up or the server stops.
        while (!stop_) {
            if (Readable(socket)) {
                char buffer[256];
                if (receive(buffer, sizeof(buffer)) <= 0)
                    return;
            }
        }
        return;
    }
    send_all(reply.bytes);
    if (ssl)
        SSL_shutdown(ssl.get());
}

}  // namespace net_test
