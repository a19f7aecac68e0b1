#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tambrel {

/// A store's service for players and their achievements.
class GameServices {
public:
    virtual ~GameServices() = default;

    virtual void activate() = 0;
    /// Answers on the main thread, at once or later.
    virtual void authenticate(std::function<void(bool success)> onAnswer) = 0;
    virtual void signOut() = 0;
    virtual bool isAuthenticated() const = 0;
    virtual void reportProgress(const std::string& identifier, double percent) = 0;
};

/// The name under which the settings give an achievement's identifier.
struct Achievement {
    std::string_view name;
};

/// Sign-in and achievements. The sign-in state is kept in the main save.
namespace SocialPlatform {

inline constexpr Achievement ACHIEVEMENT_RELAXED{"ACHIEVEMENT_RELAXED"};
inline constexpr Achievement ACHIEVEMENT_EGYPT_EXPLORER{"ACHIEVEMENT_EGYPT_EXPLORER"};
inline constexpr Achievement ACHIEVEMENT_ANCIENT_ALIENS{"ACHIEVEMENT_ANCIENT_ALIENS"};
inline constexpr Achievement ACHIEVEMENT_CAT_COLLECTOR{"ACHIEVEMENT_CAT_COLLECTOR"};
inline constexpr Achievement ACHIEVEMENT_CALL_THE_CAB{"ACHIEVEMENT_CALL_THE_CAB"};
inline constexpr Achievement ACHIEVEMENT_FISHERMAN{"ACHIEVEMENT_FISHERMAN"};
inline constexpr Achievement ACHIEVEMENT_CAT_FINDER{"ACHIEVEMENT_CAT_FINDER"};
inline constexpr Achievement ACHIEVEMENT_CONUNDRUM_SOLVER{"ACHIEVEMENT_CONUNDRUM_SOLVER"};
inline constexpr Achievement ACHIEVEMENT_PUZZLE_ROOKIE{"ACHIEVEMENT_PUZZLE_ROOKIE"};
inline constexpr Achievement ACHIEVEMENT_TEXAS_EXPLORER{"ACHIEVEMENT_TEXAS_EXPLORER"};
inline constexpr Achievement ACHIEVEMENT_PUZZLE_VETERAN{"ACHIEVEMENT_PUZZLE_VETERAN"};
inline constexpr Achievement ACHIEVEMENT_GREECE_EXPLORER{"ACHIEVEMENT_GREECE_EXPLORER"};
inline constexpr Achievement ACHIEVEMENT_PILOT{"ACHIEVEMENT_PILOT"};
inline constexpr Achievement ACHIEVEMENT_TOURIST{"ACHIEVEMENT_TOURIST"};
inline constexpr Achievement ACHIEVEMENT_DEMOLISHER{"ACHIEVEMENT_DEMOLISHER"};
inline constexpr Achievement ACHIEVEMENT_TOKYO_EXPLORER{"ACHIEVEMENT_TOKYO_EXPLORER"};
inline constexpr Achievement ACHIEVEMENT_GERMANY_EXPLORER{"ACHIEVEMENT_GERMANY_EXPLORER"};
inline constexpr Achievement ACHIEVEMENT_NEW_YORK_EXPLORER{"ACHIEVEMENT_NEW_YORK_EXPLORER"};
inline constexpr Achievement ACHIEVEMENT_WALDO{"ACHIEVEMENT_WALDO"};
inline constexpr Achievement ACHIEVEMENT_TIME_TRAVELER{"ACHIEVEMENT_TIME_TRAVELER"};
inline constexpr Achievement ACHIEVEMENT_POSTCARDS_FAN{"ACHIEVEMENT_POSTCARDS_FAN"};
inline constexpr Achievement ACHIEVEMENT_SPEEDY{"ACHIEVEMENT_SPEEDY"};
inline constexpr Achievement ACHIEVEMENT_BLACKSMITH{"ACHIEVEMENT_BLACKSMITH"};
inline constexpr Achievement ACHIEVEMENT_ATLANTIS_EXPLORER{"ACHIEVEMENT_ATLANTIS_EXPLORER"};

/// Signs in, unless the player is stored as signed out.
void init();
/// Stores the outcome and writes the main save before it calls `onComplete`.
void signIn(std::function<void(bool success)> onComplete);
void signOut();
/// Asks the service, not the save.
bool isSignedIn();

/// Reported only while the player is stored as signed in; nothing is kept for later.
void saveAchievement(Achievement achievement);
inline void showAchievementsUI() {}
inline void setAchivementStat(Achievement /*achivement*/, int /*progress*/) {}

/// Replaces the service, which is a `LocalProfile` at first.
void use(std::unique_ptr<GameServices> service);
void reset();

}  // namespace SocialPlatform
}  // namespace tambrel
