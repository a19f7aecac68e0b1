/*
 * Joins a replaceable game service to the sign-in state in the main save. `init` activates the
 * service before signing in, and each answer is stored before the caller hears of it. Achievements
 * go by the stored state while `isSignedIn` asks the service, so the two can differ.
 */
#include "services/social_platform.h"

#include "engine/core/log.h"
#include "services/local_profile.h"
#include "services/replaceable.h"
#include "services/settings.h"
#include "state/player_save.h"

namespace tambrel::SocialPlatform {

namespace {

Replaceable<GameServices, LocalProfile> service;

PlayGames& storedState() {
    return PlayerSave::current.value().settings.playGames;
}

void store(PlayGames state) {
    storedState() = state;
    PlayerSave::flush();
}

std::string nameOf(PlayGames state) {
    switch (state) {
        case PlayGames::Undefined: return "Undefined";
        case PlayGames::SignedIn: return "SignedIn";
        case PlayGames::SignedOut: return "SignedOut";
    }
    return std::to_string(static_cast<int>(state));
}

}  // namespace

void init() {
    service->activate();
    Log::info(">>> SocialPlatform <<< init save: " + nameOf(storedState()));
    // An undefined state also tries, so a first run signs in unasked. A failure is stored as
    // signed out, and later calls then skip the attempt.
    if (storedState() != PlayGames::SignedOut) signIn([](bool) {});
}

void signIn(std::function<void(bool success)> onComplete) {
    service->authenticate([onComplete = std::move(onComplete)](bool success) {
        Log::info(std::string(">>> SocialPlatform <<< signInPlayGames success: ") +
                  (success ? "True" : "False"));
        store(success ? PlayGames::SignedIn : PlayGames::SignedOut);
        onComplete(success);
    });
}

void signOut() {
    service->signOut();
    store(PlayGames::SignedOut);
}

bool isSignedIn() {
    return service->isAuthenticated();
}

void saveAchievement(Achievement achievement) {
    if (storedState() != PlayGames::SignedIn) return;

    const auto& identifiers = Settings::current().achievements;
    const auto found = identifiers.find(achievement.name);
    // A name without an identifier in the settings is reported as it stands. The 100 marks it
    // complete, which `LocalProfile` needs to keep it.
    service->reportProgress(found == identifiers.end() ? std::string(achievement.name) : found->second, 100);
}

void use(std::unique_ptr<GameServices> replacement) {
    service.use(std::move(replacement));
}

void reset() {
    service.reset();
}

}  // namespace tambrel::SocialPlatform
