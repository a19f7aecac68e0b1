/*
 * Keeps a set of promotion banners in the player's save and renews it from the content server. The
 * first `update` makes the client, which decodes the cached pictures and requests the config; a
 * changed config then leads to one request for each distinct image address. New assets are
 * gathered apart from the cached ones and replace them only when no request is left, so a failure
 * on the way leaves the old set in use.
 */
#include "services/cross_promo.h"

#include <set>
#include <utility>

#include "engine/core/log.h"
#include "engine/net/http.h"
#include "services/content_server.h"
#include "services/text.h"
#include "state/player_save.h"

namespace tambrel::CrossPromo {

namespace {

enum class PromoRequestId { Config, Banner };

// `bannerIndex` points into `downloadedAssets->banners` and is read for banner requests only; a
// config request carries 0.
struct PromoRequest {
    PromoRequestId id;
    std::size_t bannerIndex;
    HttpRequest www;
};

void say(const std::string& message) {
    Log::info(">>> CrossPromo <<< " + message);
}

std::optional<PromoAssets>& cachedAssets() {
    return PlayerSave::current.value().settings.promo;
}

// Matches without regard to case: "AfterLevel12" is lowered to "afterlevel12", and the rest after
// the prefix gives level 12. An unknown placement or an unreadable level gives none.
std::optional<PromoBanner> bannerAt(std::string placement) {
    constexpr std::string_view AFTER_LEVEL = "afterlevel";

    for (char& c : placement) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (placement == "intro") return PromoBanner{.id = PromoBannerId::Intro};
    if (placement == "outro") return PromoBanner{.id = PromoBannerId::Outro};
    if (placement == "moregames") return PromoBanner{.id = PromoBannerId::MoreGames};
    if (!placement.starts_with(AFTER_LEVEL)) return {};

    const auto level = parseInt(std::string_view(placement).substr(AFTER_LEVEL.size()));
    if (!level) return {};
    return PromoBanner{.id = PromoBannerId::AfterLevel, .level = *level};
}

// Banners may share an address, and all of them then share one texture.
void shareSprite(PromoAssets& assets, const std::string& address, const std::shared_ptr<Texture>& sprite) {
    for (PromoBanner& banner : assets.banners) {
        if (banner.downloadLink == address) banner.sprite = sprite;
    }
}

// Only the banner whose request was sent holds the picture's bytes. Its sprite is therefore handed
// on to the others with the same address, whose own bytes are empty.
void decodeSprites(PromoAssets& assets) {
    for (const PromoBanner& banner : assets.banners) {
        if (const auto sprite = ContentServer::cachedSprite(banner.textureBytes)) {
            shareSprite(assets, banner.downloadLink, sprite);
        }
    }
}

class Client {
public:
    Client() {
        if (cachedAssets()) decodeSprites(*cachedAssets());
        if (CONFIG_URL().empty()) return;

        auto www = HttpRequest::get(CONFIG_URL());
        if (www) {
            requests.push_back({PromoRequestId::Config, 0, std::move(*www)});
        } else {
            abort("Failed config request with exception!");
        }
    }

    // Scans from the back, so that erasing a finished request shifts only entries that were
    // already visited. Banner requests that the config adds are first looked at in the next call.
    void update() {
        // An abort empties the list, which ends the scan.
        for (std::size_t i = requests.size(); i-- > 0 && !requests.empty();) {
            if (!requests[i].www.isDone()) continue;

            // Taken out of the list first, since handling it may append to the list or clear it,
            // and the request must outlive both.
            const PromoRequest done = std::move(requests[i]);
            requests.erase(requests.begin() + static_cast<std::ptrdiff_t>(i));
            if (done.id == PromoRequestId::Config) {
                receiveConfig(done.www);
            } else {
                receiveBanner(done.www, downloadedAssets->banners[done.bannerIndex]);
            }
        }

        // Also true at once for a config without banners. After an abort `downloadedAssets` is
        // empty, so the cache is left alone.
        if (downloadedAssets && requests.empty()) {
            say("New assets download complete!");
            // The exchange leaves `downloadedAssets` empty, so that this block runs once for each
            // finished download. The save must hold the new assets before it is flushed.
            cachedAssets() = std::exchange(downloadedAssets, std::nullopt);
            PlayerSave::flush();
        }
    }

private:
    void receiveConfig(const HttpRequest& www) {
        if (www.isError()) return say("Error downloading config file");
        // The cached assets keep the config text they were made from; if the server still sends
        // the same text, no banner is requested.
        if (cachedAssets() && cachedAssets()->config == www.text()) {
            return say("Config file did not change, using cached promo assets.");
        }

        downloadedAssets = parseConfig(www.text());
        if (!downloadedAssets) return say("Invalid server config file!");
        say("New assets config download complete!");
        requestBanners();
    }

    void requestBanners() {
        std::set<std::string> requested;
        for (std::size_t i = 0; i < downloadedAssets->banners.size(); ++i) {
            const std::string& address = downloadedAssets->banners[i].downloadLink;
            // With banners 0 and 2 at one address, only 0 sends a request, and `receiveBanner`
            // later gives its sprite to both.
            if (!requested.insert(address).second) continue;

            auto www = HttpRequest::get(address);
            if (!www) return abort("Failed banner request with exception!");
            requests.push_back({PromoRequestId::Banner, i, std::move(*www)});
        }
    }

    void receiveBanner(const HttpRequest& www, PromoBanner& banner) {
        auto image = ContentServer::downloadedImage(www);
        if (!image) return abort("Error downloading banner file from '" + banner.downloadLink + "'!");

        say("Finished downloading banner file from '" + banner.downloadLink + "'!");
        banner.textureBytes = std::move(image->png);
        shareSprite(*downloadedAssets, banner.downloadLink, image->sprite);
    }

    // Drops the whole set, including banners that have already arrived, because a partial set must
    // not reach the save.
    void abort(const std::string& message) {
        say(message);
        downloadedAssets.reset();
        requests.clear();
    }

    std::vector<PromoRequest> requests;
    /// Being assembled.
    std::optional<PromoAssets> downloadedAssets;
};

std::optional<Client> instance;

}  // namespace

std::string CONFIG_URL() {
    return ContentServer::addressOf("/tambrel/crosspromo/GooglePlay.csv");
}

std::optional<PromoAssets> parseConfig(const std::string& config) {
    const std::vector<std::string> items = commaSeparatedItems(config);
    // One bad triple spoils the whole file: 7 items are refused, and so are 6 items with one
    // unknown placement.
    if (items.size() % 3 != 0) return {};

    std::vector<PromoBanner> banners;
    for (std::size_t i = 0; i < items.size(); i += 3) {
        auto banner = bannerAt(items[i]);
        if (!banner) return {};
        banner->downloadLink = items[i + 1];
        banner->link = items[i + 2];
        banners.push_back(std::move(*banner));
    }
    return PromoAssets{config, std::move(banners)};
}

const PromoAssets* update() {
    if (!instance) instance.emplace();
    instance->update();
    return cachedAssets() ? &*cachedAssets() : nullptr;
}

// Drops the client with its pending requests but not the cached assets; the next `update` asks for
// the config again.
void reset() {
    instance.reset();
}

}  // namespace tambrel::CrossPromo
