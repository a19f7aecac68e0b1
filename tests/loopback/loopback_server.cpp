/*
 * Runs an httplib server on a thread of its own, so that tests can talk real HTTP or HTTPS.
 * Handlers run on the server's threads while the test calls serve() and requests(); both sides
 * meet in State, whose mutex guards the replies and the recorded requests. A request is recorded
 * first and then answered with the reply stored for its path.
 */
#include "loopback/loopback_server.h"

#include <httplib.h>

#include <future>

#include "engine/core/bytes.h"

namespace tambrel {

namespace {

/// Its certificate is in order, but for the fact that nobody vouches for it.
std::unique_ptr<httplib::Server> selfSignedServer() {
    const std::shared_ptr<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::shared_ptr<X509> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, asBytes("127.0.0.1").data(), -1, -1, 0);
    // Issuer and subject are the same name, which makes the certificate self-signed. The signature
    // has to come last, because it covers the fields set before it.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct LoopbackServer::State {
    Reply note(const httplib::Request& request) {
        const std::lock_guard lock(mutex);
        Request& noted = requests.emplace_back(Request{request.target});
        for (const auto& [name, part] : request.files) {
            noted.fields[name] = part.content;
            if (!part.filename.empty()) noted.fileNames[name] = part.filename;
        }
        // The reply is copied out under the lock, so handle() can wait or send without holding it.
        // A stalled request would otherwise block serve(), requests() and the other handlers.
        return replies.contains(request.path) ? replies[request.path] : Reply{"", 404};
    }

    void handle(const httplib::Request& request, httplib::Response& response) {
        const Reply reply = note(request);
        if (reply.manner == Manner::Stall) ended.wait();

        response.status = reply.status;
        if (!reply.location.empty()) response.set_header("Location", reply.location);
        if (reply.manner != Manner::Drop) return response.set_content(reply.body, "text/plain");
        // The announced length is one byte more than the body: for five bytes it promises six. The
        // provider then returns false, which ends the connection, so the client sees a transfer
        // cut short. It captures the reply by value because it runs after handle() has returned.
        response.set_content_provider(reply.body.size() + 1, "text/plain",
                                      [reply](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write(reply.body.data(), reply.body.size());
                                          return false;
                                      });
    }

    std::unique_ptr<httplib::Server> server;
    std::string scheme;
    int port = 0;
    std::thread thread;
    std::promise<void> end;
    std::shared_future<void> ended = end.get_future();

    std::mutex mutex;
    std::map<std::string, Reply> replies;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(Security security) : state_(std::make_unique<State>()) {
    setenv("no_proxy", "127.0.0.1", 1);

    const bool isPlain = security == Security::None;
    state_->scheme = isPlain ? "http" : "https";
    state_->server = isPlain ? std::make_unique<httplib::Server>() : selfSignedServer();

    httplib::Server& server = *state_->server;
    const httplib::Server::Handler handle = std::bind_front(&State::handle, state_.get());
    server.Get(".*", handle).Post(".*", handle).set_keep_alive_max_count(1);
    state_->port = server.bind_to_any_port("127.0.0.1");
    if (state_->port < 0) throw std::runtime_error("Cannot listen on the loopback interface");

    state_->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Stalled handlers wait for this promise, so it is fulfilled before the join, which would
    // otherwise wait for handlers that nothing releases.
    state_->end.set_value();
    state_->server->stop();
    state_->thread.join();
}

std::string LoopbackServer::url(const std::string& path) const {
    return state_->scheme + "://127.0.0.1:" + std::to_string(state_->port) + path;
}

void LoopbackServer::serve(const std::string& path, Reply reply) {
    const std::lock_guard lock(state_->mutex);
    state_->replies[path] = std::move(reply);
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::lock_guard lock(state_->mutex);
    return state_->requests;
}

}  // namespace tambrel
