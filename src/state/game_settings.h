#pragma once

#include <optional>

#include "state/banners.h"

namespace tambrel {

enum class GraphicsQualityLevel { Low, Medium, High };
enum class GameMode { Normal, AR };
/// The game-services sign-in state.
enum class PlayGames { Undefined, SignedIn, SignedOut };
enum class ContentUpdate { BaseGame };

/// The player's settings, a few once-only flags and the cached banners. Numbers and enumerations come from
/// a file and may hold anything: check one before using it as an index.
struct GameSettings {
    bool musicEnabled = true;
    bool soundEnabled = true;
    GraphicsQualityLevel qualityLevel = GraphicsQualityLevel::Medium;
    GameMode gameMode = GameMode::Normal;
    bool askedForRating = false;
    PlayGames playGames = PlayGames::Undefined;
    std::optional<PromoAssets> promo;
    /// The reminders have been scheduled once.
    bool displayed1DayNotification = false;
    bool displayed5DayNotification = false;
    /// The newest content update that the player has been told of.
    ContentUpdate lastNewsDisplayed = ContentUpdate::BaseGame;
    std::optional<NewContentBanner> newContentBanner;
    /// Counts only with `customLanguage`; otherwise the device's language is used.
    int language = 0;
    bool customLanguage = false;
    bool hapticFeedback = true;
    /// The version of the new-content banner that the hub last showed.
    int bannerShownForVersion = 0;
    bool kidsMode = false;
    bool firstRun = false;
    /// Volumes in percent.
    int musicLevel = 100;
    int soundsLevel = 100;

    void savedFields(auto visit) {
        visit(musicEnabled, soundEnabled, qualityLevel, gameMode,  //
              NEXT_VERSION, askedForRating,                        //
              NEXT_VERSION, playGames,                             //
              NEXT_VERSION, promo,                                 //
              NEXT_VERSION, displayed1DayNotification,             //
              NEXT_VERSION, displayed5DayNotification,             //
              NEXT_VERSION, lastNewsDisplayed,                     //
              NEXT_VERSION, newContentBanner,                      //
              NEXT_VERSION, language,                              //
              NEXT_VERSION, customLanguage,                        //
              NEXT_VERSION, hapticFeedback,                        //
              NEXT_VERSION, bannerShownForVersion,                 //
              NEXT_VERSION, kidsMode,                              //
              NEXT_VERSION, firstRun,                              //
              NEXT_VERSION, musicLevel,                            //
              NEXT_VERSION, soundsLevel);
    }
};

using SerializedGameSettings = Serialized<GameSettings>;

}  // namespace tambrel
