#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tambrel {

/// A store's review flow.
class ReviewService {
public:
    /// What the service needs to launch the flow.
    using ReviewInfo = std::string;

    virtual ~ReviewService() = default;

    /// Answers on the main thread, at once or later; with nothing on an error.
    virtual void requestReviewFlow(std::function<void(std::optional<ReviewInfo>)> onComplete) = 0;
    virtual void launchReviewFlow(const ReviewInfo& info) = 0;
};

namespace Rate {

/// The game's store page; empty when none is set.
const std::string& STORE_URL();

/// Opens the store page in the browser.
void openURL();
/// Starts the store's review flow.
void openNativeDialog();

/// Replaces the service, which at first opens the store page and fails when none is set.
void use(std::unique_ptr<ReviewService> service);
void reset();

}  // namespace Rate
}  // namespace tambrel
