#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tambrel {

/// A real HTTP server on a free port of this machine, which remembers what it is asked.
class LoopbackServer {
public:
    enum class Manner {
        Answer,
        /// Says nothing until the server ends.
        Stall,
        /// Hangs up in the middle of the body.
        Drop,
    };

    struct Reply {
        std::string body;
        int status = 200;
        Manner manner = Manner::Answer;
        std::string location;
    };

    struct Request {
        /// Path and query, as they were sent.
        std::string target;
        /// The parts of a multipart form.
        std::map<std::string, std::string> fields;
        std::map<std::string, std::string> fileNames;
    };

    enum class Security { None, SelfSigned };

    explicit LoopbackServer(Security security = Security::None);
    ~LoopbackServer();

    std::string url(const std::string& path = "") const;
    /// `path` is unescaped. Any path without a reply gets 404.
    void serve(const std::string& path, Reply reply);
    std::vector<Request> requests() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace tambrel
