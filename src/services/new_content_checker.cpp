/*
 * Runs a download in two steps, driven by polling: first the version file, then, if that names a
 * suitable version, the banner image, which goes into the main save. `update` makes the client on
 * its first call and moves it on with each one; when no request is left, the client rests until
 * `reset`. The banner handed out is the save's own, so it can stem from an earlier run.
 */
#include "services/new_content_checker.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/net/http.h"
#include "services/content_server.h"
#include "services/text.h"
#include "state/player_save.h"

namespace tambrel::NewContentChecker {

namespace {

void say(const std::string& message) {
    Log::info(">>> NewContentChecker <<< " + message);
}

std::optional<NewContentBanner>& cachedBanner() {
    return PlayerSave::current.value().settings.newContentBanner;
}

class Client {
public:
    Client() {
        // Makes the sprite from the saved bytes, so a banner of an earlier run needs no new
        // download.
        if (auto& banner = cachedBanner()) banner->sprite = ContentServer::cachedSprite(banner->textureBytes);
        if (CHECK_URL().empty()) return;

        request = HttpRequest::get(CHECK_URL());
        if (!request) say("Failed check request with exception!");
    }

    void update(int clientVersion) {
        if (!request || !request->isDone()) return;

        // The request is taken out before it is handled, because `receiveVersionFile` puts the
        // banner's request into the same member; clearing it afterwards would drop that one.
        const HttpRequest done = *std::exchange(request, std::nullopt);
        if (stage == Stage::VersionFile) {
            receiveVersionFile(done, clientVersion);
        } else {
            receiveBanner(done);
        }
    }

private:
    enum class Stage { VersionFile, BannerImage };

    /// The file holds a version and the address of its banner.
    void receiveVersionFile(const HttpRequest& www, int clientVersion) {
        if (www.isError()) return say("Error downloading version file");

        const std::vector<std::string> items = commaSeparatedItems(www.text());
        const std::optional<int> version = items.size() == 2 ? parseInt(items[0]) : std::nullopt;
        if (!version) return say("Invalid server version file!");
        if (*version <= clientVersion) return say("Client version >= Server version.");
        // Tests for equality, not order: with client 5 and a cached banner 8, a server that names
        // 7 still has its banner fetched.
        if (cachedBanner() && cachedBanner()->version == *version)
            return say("Already downloaded latest banner.");

        say("Version file download complete!");
        stage = Stage::BannerImage;
        downloadedBanner.version = *version;
        request = HttpRequest::get(items[1]);
        if (!request) say("Failed banner request with exception!");
    }

    void receiveBanner(const HttpRequest& www) {
        auto image = ContentServer::downloadedImage(www);
        if (!image) return say("Error downloading banner file");

        say("Finished downloading banner file.");
        downloadedBanner.sprite = std::move(image->sprite);
        downloadedBanner.textureBytes = std::move(image->png);
        // The cache is replaced once the image is complete, so a failed download leaves the
        // earlier banner in place.
        cachedBanner() = std::move(downloadedBanner);
        PlayerSave::flush();
    }

    Stage stage = Stage::VersionFile;
    std::optional<HttpRequest> request;
    NewContentBanner downloadedBanner;
};

std::optional<Client> instance;

}  // namespace

std::string CHECK_URL() {
    return ContentServer::addressOf("/tambrel/newcontent/GooglePlay.csv");
}

const NewContentBanner* update(int clientVersion) {
    if (!instance) instance.emplace();
    instance->update(clientVersion);

    const auto& banner = cachedBanner();
    // A cached banner 7 is given to client 6 but no longer to client 7. The pointer leads into the
    // save and must not outlive the banner there.
    return banner && banner->version > clientVersion ? &*banner : nullptr;
}

void reset() {
    instance.reset();
}

}  // namespace tambrel::NewContentChecker
