/*
 * Passes review requests to a replaceable service, which by default leads to the store page. The
 * native dialog takes two steps: the service is asked for its review info, and the flow is
 * launched with the answer.
 */
#include "services/rate.h"

#include "engine/core/log.h"
#include "services/replaceable.h"
#include "services/settings.h"
#include "state/player_save.h"

namespace tambrel::Rate {

namespace {

/// Without a store's own dialog, reviews are written on the store page.
class StorePageReview : public ReviewService {
public:
    void requestReviewFlow(std::function<void(std::optional<ReviewInfo>)> onComplete) override {
        // The page's address serves as the review info and is answered before this call returns;
        // an empty address counts as an error.
        onComplete(STORE_URL().empty() ? std::nullopt : std::optional(STORE_URL()));
    }

    void launchReviewFlow(const ReviewInfo& page) override { openLink(page); }
};

Replaceable<ReviewService, StorePageReview> service;

}  // namespace

const std::string& STORE_URL() {
    return Settings::current().links.store;
}

void openURL() {
    openLink(STORE_URL());
}

void openNativeDialog() {
    // Shared, because the answer may come after this call has returned.
    const auto displayed = std::make_shared<bool>(false);
    service->requestReviewFlow([displayed](std::optional<ReviewService::ReviewInfo> info) {
        if (!info) return Log::info(">>> Rate <<< Failed GooglePlay review");
        // `service` is not captured, so the launch goes to whichever service is in place when the
        // answer comes.
        service->launchReviewFlow(*info);
        *displayed = true;
    });

    if (*displayed) {
        PlayerSave::current.value().settings.askedForRating = true;
        PlayerSave::flush();
    }
}

void use(std::unique_ptr<ReviewService> replacement) {
    service.use(std::move(replacement));
}

void reset() {
    service.reset();
}

}  // namespace tambrel::Rate
