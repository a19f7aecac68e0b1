#pragma once

#include <vector>

#include "services/social_platform.h"

namespace tambrel {

/// Game services without a store: signing in succeeds at once, and achievements are kept in a file in the
/// data folder, one identifier a line.
class LocalProfile : public GameServices {
public:
    /// The identifiers of the achievements won, oldest first. Throws `std::system_error`.
    static std::vector<std::string> achievements();

    void activate() override {}
    void authenticate(std::function<void(bool success)> onAnswer) override;
    void signOut() override { authenticated_ = false; }
    bool isAuthenticated() const override { return authenticated_; }
    /// Only complete achievements are kept.
    void reportProgress(const std::string& identifier, double percent) override;

private:
    bool authenticated_ = false;
};

}  // namespace tambrel
