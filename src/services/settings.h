#pragma once

#include <map>
#include <string>

namespace tambrel {

/// What differs from one publisher or store to the next. An empty address means that nothing is requested
/// or opened. The player's own choices are not here but in the save.
struct Settings {
    /// Scheme and host of the server that has the banners.
    std::string contentServer;

    /// The card service that takes feedback.
    struct Feedback {
        /// Ends in "/1/cards".
        std::string cardsUri;
        /// The base of the other calls; ends in "/1".
        std::string apiUri;
        std::string appKey;
        std::string token;
        std::string listId;
    } feedback;

    /// Web pages, for `openLink`.
    struct Links {
        /// The game's store page, which the share text names too.
        std::string store;
        /// The maker's page in a store.
        std::string developerPage;
        std::string privacyPolicy;
        std::string makerSite;
        /// About saving real cats.
        std::string article;
    } links;

    std::string shareChooserTitle;

    /// From the name of an achievement's constant to its identifier at the game services.
    std::map<std::string, std::string, std::less<>> achievements;

    /// The packaged settings.json, overridden by the one in the player's config folder. A name that is no
    /// setting is passed over with a warning. A malformed file, or a value of the wrong kind, logs one error
    /// and the file counts for nothing.
    static Settings load();
    /// Loaded on first use.
    static Settings& current();
    static void reset();
};

/// Opens a web page in the browser; does nothing for an empty address, and refuses one that is not http or
/// https (`Application::openUrl`).
void openLink(const std::string& address);

}  // namespace tambrel
