/*
 * Runs HTTP requests side by side through one libcurl multi handle, polled from `advanceAll`.
 * `get` and `post` check the address, set up a `Transfer` and hand it to the library; replies then
 * gather in the transfer until its outcome is known. Each transfer shares ownership of the
 * `Client`, so the library is started by the first request and shut down after the last. A request
 * that fails during set-up is dropped there, and its destructor releases whatever it had taken.
 */
#include "engine/net/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

namespace tambrel {

namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long MAX_REDIRECTS = 8;

bool isWebAddress(std::string_view url) {
    std::string start(url.substr(0, 8));
    std::ranges::transform(start, start.begin(), [](unsigned char c) { return std::tolower(c); });
    return (start.starts_with("http://") || start == "https://") && url.find('\0') == url.npos;
}

/// The library and its set of transfers. It exists only while there are requests, so a game that makes none
/// never starts it.
class Client {
public:
    Client() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        transfers = curl_multi_init();
    }
    Client(const Client&) = delete;
    ~Client() {
        // By now no transfer is left in the set, since each of them holds a reference to this
        // client.
        curl_multi_cleanup(transfers);
        curl_global_cleanup();
    }

    static std::shared_ptr<Client> acquire() {
        auto client = running.lock();
        // Only a weak reference is kept here, so that the requests alone decide how long the
        // client lives.
        if (!client) running = client = std::make_shared<Client>();
        return client;
    }

    static inline std::weak_ptr<Client> running;
    CURLM* transfers;
};

}  // namespace

struct HttpRequest::Transfer {
    Transfer(const std::string& url, float timeout) {
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        set(CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeout * 1000));
        set(CURLOPT_NOSIGNAL, 1L);
        // Else an abort waits for a name look-up that is under way.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_WRITEFUNCTION, &receive);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_PRIVATE, this);
    }
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        // The order matters: the handle has to leave the set before it is freed, and the form has
        // to outlive the handle that refers to it.
        curl_multi_remove_handle(client->transfers, handle);
        curl_easy_cleanup(handle);
        curl_mime_free(form);
    }

    template <class Value>
    void set(CURLoption option, Value value) {
        // After one refusal the remaining options are skipped and `start` fails, so a request
        // never goes out with, say, its protocol limits missing.
        isSound = isSound && curl_easy_setopt(handle, option, value) == CURLE_OK;
    }

    bool start() { return isSound && curl_multi_add_handle(client->transfers, handle) == CURLM_OK; }

    static std::size_t receive(char* data, std::size_t, std::size_t size, void* transfer) {
        std::string& reply = static_cast<Transfer*>(transfer)->reply;
        // The reply never grows past the limit, so the subtraction cannot wrap. The error ends the
        // transfer, and `isError` then reports it; what came before stays in the reply.
        if (size > MAX_REPLY_SIZE - reply.size()) return CURL_WRITEFUNC_ERROR;
        reply.append(data, size);
        return size;
    }

    // Declared ahead of `handle`, so that the library is up before the handle is made. It is also
    // released last, after the destructor has freed the handle.
    std::shared_ptr<Client> client = Client::acquire();
    CURL* handle = curl_easy_init();
    curl_mime* form = nullptr;
    /// Every option was accepted.
    bool isSound = true;
    // Empty while the exchange is under way; `advanceAll` fills it in.
    std::optional<CURLcode> outcome;
    std::string reply;
};

std::optional<HttpRequest> HttpRequest::get(const std::string& url, float timeout) {
    if (!isWebAddress(url)) return {};

    auto transfer = std::make_unique<Transfer>(url, timeout);
    transfer->set(CURLOPT_FOLLOWLOCATION, 1L);
    transfer->set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    // Leaving here destroys the transfer and with it the handle.
    if (!transfer->start()) return {};
    return HttpRequest(std::move(transfer));
}

std::optional<HttpRequest> HttpRequest::post(const std::string& url, const Form& form, float timeout) {
    if (!isWebAddress(url)) return {};

    auto transfer = std::make_unique<Transfer>(url, timeout);
    // Stored in the transfer at once, so that an early return below frees it.
    transfer->form = curl_mime_init(transfer->handle);
    for (const FormPart& field : form) {
        curl_mimepart* part = curl_mime_addpart(transfer->form);
        curl_mime_name(part, field.name.c_str());
        // The explicit size lets data with zero bytes through whole.
        if (curl_mime_data(part, field.data.data(), field.data.size()) != CURLE_OK) return {};
        if (!field.fileName.empty()) curl_mime_filename(part, field.fileName.c_str());
        if (!field.contentType.empty()) curl_mime_type(part, field.contentType.c_str());
    }
    // This also makes the request a POST. Redirects stay off, so a 302 ends the exchange and
    // counts as an error.
    transfer->set(CURLOPT_MIMEPOST, transfer->form);
    if (!transfer->start()) return {};
    return HttpRequest(std::move(transfer));
}

void HttpRequest::advanceAll() {
    const auto client = Client::running.lock();
    if (!client) return;

    int count = 0;
    curl_multi_perform(client->transfers, &count);
    while (const CURLMsg* message = curl_multi_info_read(client->transfers, &count)) {
        Transfer* transfer = nullptr;
        // The pointer set in the constructor leads back from libcurl's handle to our transfer. It
        // stays valid when an `HttpRequest` is moved, as the transfer itself stays put on the
        // heap.
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (message->msg == CURLMSG_DONE) transfer->outcome = message->data.result;
    }
}

HttpRequest::HttpRequest(std::unique_ptr<Transfer> transfer) : transfer_(std::move(transfer)) {}
HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest& HttpRequest::operator=(HttpRequest&&) noexcept = default;
// Defined here, where `Transfer` is complete, as deleting it requires.
HttpRequest::~HttpRequest() = default;

bool HttpRequest::isDone() {
    // One poll moves every request on, not just this one.
    if (!transfer_->outcome) advanceAll();
    return transfer_->outcome.has_value();
}

bool HttpRequest::isError() const {
    // An empty outcome differs from `CURLE_OK` as well, so a request that is still running reads
    // as an error; ask `isDone` first.
    return transfer_->outcome != CURLE_OK || responseCode() / 100 != 2;
}

long HttpRequest::responseCode() const {
    long code = 0;
    curl_easy_getinfo(transfer_->handle, CURLINFO_RESPONSE_CODE, &code);
    return code;
}

const std::string& HttpRequest::text() const {
    return transfer_->reply;
}

std::string escapeForUrl(std::string_view text) {
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    std::string escaped;
    for (const unsigned char c : text) {
        // The limit of 0x80 keeps a locale from passing bytes of UTF-8 as letters.
        if ((c < 0x80 && std::isalnum(c)) || c == '-' || c == '_' || c == '~') {
            escaped += static_cast<char>(c);
        } else {
            // The high and low four bits give a digit each: a space, 0x20, becomes "%20" and a
            // full stop "%2E".
            escaped += {'%', DIGITS[c >> 4], DIGITS[c & 15]};
        }
    }
    return escaped;
}

}  // namespace tambrel
