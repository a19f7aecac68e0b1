// The last page of the level select: the cats saved so far, the links and the credits.

#include "hub/level6.h"
#include "services/settings.h"

namespace tambrel {
namespace {

constexpr float FADE_TIME = 0.3f;
constexpr float FIRST_CREDIT_Y = 307.8f;

constexpr float FIRST_BUTTON_Y = -266;
constexpr Vec2 BUTTON_PITCH{336, 112};

/// Short names for the parts of the page.
struct Page {
    const MenuUI& ui;

#define PART(name) ui.MainGroup_S2_LevelSelectGroup_ScrollParent_LevelSelect9_##name
    Label* title = PART(StatsGroup_CatsCollectedText);
    Label* count = PART(StatsGroup_CatsCollectedCount);
    Label* desktopCount = PART(SteamStatsGroup_CatsCollectedCount);
    Button* findOutMore = PART(StatsGroup_SavedCatsInfo_FindOutMore);
    Button* inviteFriends = PART(StatsGroup_InviteFriendsButton);
    Button* openCredits = PART(StatsGroup_CreditsButton);
    Button* moreGames = PART(StatsGroup_MoreGamesButton);
    Button* privacyPolicy = PART(StatsGroup_JoinDiscordButton);
    Button* closeCredits = PART(CreditsGroup_BackToStats);
    Button* logo = PART(CreditsGroup_ZelmLogo);
    const std::vector<Label*>& credits = PART(CreditsGroup_CreditsParent_Credits_List);
#undef PART
};

/// The lines come in pairs of a heading and its names, and the last one stands apart.
void layOutCredits(const std::vector<Label*>& lines) {
    float y = FIRST_CREDIT_Y;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i]->rectTransform()->setAnchoredPosition({0, y});
        y -= i % 2 == 0 ? 30 : 40;
        if (i >= 18) y -= 15;
    }
}

/// Two to a row, and a last one in the middle.
void layOutButtons(std::vector<const Button*> buttons) {
    std::erase_if(buttons, std::not_fn(isShown));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const float side = i % 2 == 1 ? 0.5f : i + 1 < buttons.size() ? -0.5f : 0;
        const auto row = static_cast<float>(i / 2);
        buttons[i]->image()->rectTransform()->setAnchoredPosition(
            {side * BUTTON_PITCH.x, FIRST_BUTTON_Y - row * BUTTON_PITCH.y});
    }
}

/// A button without an address would seem broken, so it is left out.
void offerLinks(const Page& page) {
    const Settings::Links& links = Settings::current().links;
    show(page.findOutMore, !links.article.empty());
    show(page.inviteFriends, !links.store.empty());
    show(page.moreGames, !links.developerPage.empty());
    show(page.privacyPolicy, !links.privacyPolicy.empty());
    page.logo->interactable = !links.makerSite.empty();
    layOutButtons({page.inviteFriends, page.openCredits, page.moreGames, page.privacyPolicy});
}

}  // namespace

void Level6::setupStatistics() {
    const Page page{*menu};
    page.title->text = Localization::getEntry("Cats saved");
    page.count->text = page.desktopCount->text =
        std::to_string(countSavedCats()) + "/" + std::to_string(totalCatCount);
    offerLinks(page);
    layOutCredits(page.credits);
}

void Level6::clickStatistics(const Button* button) {
    const Page page{*menu};
    const Settings::Links& links = Settings::current().links;
    const auto crossFade = [this](CanvasGroup* from, CanvasGroup* to) {
        ZelmTween::tweenCanvasGroupAlpha(twPlayer, from, 0, FADE_TIME);
        ZelmTween::tweenCanvasGroupAlpha(twPlayer, to, 1, FADE_TIME);
    };

    if (button == page.findOutMore) openLink(links.article);
    if (button == page.moreGames) openLink(links.developerPage);
    if (button == page.privacyPolicy) openLink(links.privacyPolicy);
    if (button == page.logo) openLink(links.makerSite);
    if (button == page.inviteFriends && !isProcessing) startRoutine(ShareTextInAnroid());
    if (button == page.openCredits) crossFade(statsGroup, creditsGroup);
    if (button == page.closeCredits) crossFade(creditsGroup, statsGroup);
}

}  // namespace tambrel
