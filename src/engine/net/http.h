#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/bytes.h"

namespace tambrel {

/// One part of a multipart form: a file when it has a file name, else a plain field.
struct FormPart {
    std::string name;
    std::string data;
    std::string fileName = {};
    std::string contentType = {};
};

using Form = std::vector<FormPart>;

/// An HTTP exchange that moves on whenever it is polled and never blocks. Only http and https are spoken,
/// also after a redirect, and certificates are verified. Destroying a request aborts it. Main thread only.
class HttpRequest {
public:
    /// A longer reply is a network error.
    static constexpr std::size_t MAX_REPLY_SIZE = 8 << 20;
    static constexpr float DEFAULT_TIMEOUT = 60;

    /// Nothing when the request cannot be started, as for an address that is empty or not http or https.
    /// Time-outs are real seconds. Only a GET follows redirects: a form goes to the address given or nowhere.
    static std::optional<HttpRequest> get(const std::string& url, float timeout = DEFAULT_TIMEOUT);
    static std::optional<HttpRequest> post(const std::string& url, const Form& form,
                                           float timeout = DEFAULT_TIMEOUT);

    HttpRequest(HttpRequest&&) noexcept;
    HttpRequest& operator=(HttpRequest&&) noexcept;
    ~HttpRequest();

    /// Sends and receives what every request can without waiting. The main loop calls it each frame, so that
    /// an exchange goes on while its owner is not looking.
    static void advanceAll();
    /// Advances too.
    bool isDone();

    // Once it is done

    /// A network error, or a status outside 200…299.
    bool isError() const;
    /// 0 when no answer came.
    long responseCode() const;
    const std::string& text() const;
    ByteSpan bytes() const { return asBytes(text()); }

private:
    struct Transfer;

    explicit HttpRequest(std::unique_ptr<Transfer> transfer);

    std::unique_ptr<Transfer> transfer_;
};

/// Percent-encodes all but letters, digits and "-_~".
std::string escapeForUrl(std::string_view text);

}  // namespace tambrel
