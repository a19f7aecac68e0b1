/*
 * Runs HTTP requests against a loopback server and checks which may start, where redirects may
 * lead, and how certificates, size and time limit a reply. A typical test registers replies with
 * `serve`, starts a request, waits for it in `finished`, then compares its result with what the
 * server recorded. The server's list matters because it shows what was never sent.
 */
#include "engine/net/http.h"

#include "loopback/loopback_server.h"
#include "services_fixture.h"

namespace tambrel {
namespace {

class HttpTest : public ServicesTest {
protected:
    static HttpRequest finished(std::optional<HttpRequest> request) {
        pollUntil([&] { return request.value().isDone(); });
        return std::move(*request);
    }

    LoopbackServer server;
};

TEST_F(HttpTest, StartsOnlyForWebAddresses) {
    for (const char* url : {"", "file:///etc/hostname", "ftp://127.0.0.1/a", "127.0.0.1/a", "/1/cards"}) {
        EXPECT_FALSE(HttpRequest::get(url)) << url;
        EXPECT_FALSE(HttpRequest::post(url, {})) << url;
    }
}

TEST_F(HttpTest, FollowsRedirectsOnlyToWebAddressesAndNeverWithAForm) {
    // The file exists and has content, so an empty text further down shows that the redirect to it
    // was not followed.
    write(folders.root() / "private", "secret");
    server.serve("/here", {"found"});
    server.serve("/moved", {.status = 307, .location = server.url("/here")});
    server.serve("/file", {.status = 302, .location = "file://" + (folders.root() / "private").string()});
    // `substr(4)` cuts off "http", which leaves the same host and port behind an ftp scheme.
    server.serve("/ftp", {.status = 302, .location = "ftp" + server.url("/here").substr(4)});
    server.serve("/loop", {.status = 302, .location = "/loop"});

    // A 307 asks for the same method and body again, so following it would send the form on. The
    // single recorded request shows that it ended at `/moved`.
    EXPECT_TRUE(finished(HttpRequest::post(server.url("/moved"), {{"token", "t"}})).isError());
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(finished(HttpRequest::get(server.url("/moved"))).text(), "found");
    for (const char* path : {"/file", "/ftp", "/loop"}) {
        const HttpRequest request = finished(HttpRequest::get(server.url(path)));
        EXPECT_TRUE(request.isError()) << path;
        EXPECT_EQ(request.responseCode(), 302) << path;
        EXPECT_EQ(request.text(), "") << path;
    }
}

TEST_F(HttpTest, TellsNothingToAServerWithAnUntrustedCertificate) {
    LoopbackServer impostor(LoopbackServer::Security::SelfSigned);
    impostor.serve("/here", {"found"});
    EXPECT_TRUE(finished(HttpRequest::get(impostor.url("/here"))).isError());
    EXPECT_THAT(impostor.requests(), testing::IsEmpty());
}

TEST_F(HttpTest, BoundsTheSizeOfAReplyAndTheWaitForIt) {
    // A reply of exactly MAX_REPLY_SIZE bytes passes, and one byte more is an error.
    server.serve("/full", {std::string(HttpRequest::MAX_REPLY_SIZE, 'x')});
    server.serve("/over", {std::string(HttpRequest::MAX_REPLY_SIZE + 1, 'x')});
    server.serve("/slow", {.manner = LoopbackServer::Manner::Stall});

    EXPECT_FALSE(finished(HttpRequest::get(server.url("/full"))).isError());
    EXPECT_TRUE(finished(HttpRequest::get(server.url("/over"))).isError());
    const HttpRequest slow = finished(HttpRequest::get(server.url("/slow"), 0.05f));
    EXPECT_TRUE(slow.isError());
    // The code stays 0 when the wait runs out before a reply.
    EXPECT_EQ(slow.responseCode(), 0);
}

TEST_F(HttpTest, GoesOnWhileOnlyTheMainLoopRuns) {
    const auto request = HttpRequest::post(server.url("/big"), {{"file", std::string(300'000, 'x'), "f"}});
    pollUntil([&] {
        // Nothing here asks the request how it is doing; stepping the runtime has to move the
        // upload along.
        runtime.step();
        return !server.requests().empty();
    });
}

}  // namespace
}  // namespace tambrel
