/*
 * Runs the promo and new content clients against a loopback server and judges them by the returned
 * pointers, the log and the saved settings. Each run serves a file, restarts the services and
 * polls the client's update() until its last log line shows that it has finished. Pictures are
 * told apart by their width: a.png is 4 pixels wide and b.png 6.
 */
#include "services/content_server.h"

#include "engine/render/texture.h"
#include "loopback/loopback_server.h"
#include "services/cross_promo.h"
#include "services/new_content_checker.h"
#include "services/settings.h"
#include "services_fixture.h"

namespace tambrel {
namespace {

using namespace testing;
using Reply = LoopbackServer::Reply;

std::string png(int width) {
    return std::string(asText(encodePng(Bitmap(width, 2, {9, 8, 7, 255}))));
}

class ContentServerTest : public ServicesTest {
protected:
    ContentServerTest() {
        write(Folders::current().config / "settings.json", R"({"contentServer": ")" + server.url() + "\"}");
        server.serve("/a.png", {png(4)});
        server.serve("/b.png", {png(6)});
        server.serve("/junk.png", {"no picture"});
        server.serve("/huge.png", {png(ContentServer::MAX_BANNER_SIDE + 1)});
    }

    bool lastSaid(std::string_view words) const {
        return !log.lines.empty() && log.lines.back().ends_with(" <<< " + std::string(words));
    }

    /// A new run, up to the client's last word.
    const PromoAssets* runPromo(Reply file, const std::string& lastWord) {
        server.serve("/tambrel/crosspromo/GooglePlay.csv", std::move(file));
        restart();
        const PromoAssets* assets = nullptr;
        // The client works on between calls, so update() is polled. The awaited words have to be
        // the ones that end the run, or the assets returned could date from before its end.
        pollUntil([&] {
            assets = CrossPromo::update();
            return lastSaid(lastWord);
        });
        return assets;
    }

    const NewContentBanner* runCheck(int clientVersion, Reply file, const std::string& lastWord) {
        server.serve("/tambrel/newcontent/GooglePlay.csv", std::move(file));
        restart();
        const NewContentBanner* banner = nullptr;
        pollUntil([&] {
            banner = NewContentChecker::update(clientVersion);
            return lastSaid(lastWord);
        });
        return banner;
    }

    // Declared before the addresses, because their initializers call server.url().
    LoopbackServer server;
    const std::string a = server.url("/a.png");
    const std::string b = server.url("/b.png");
    const std::string complete = "New assets download complete!";
};

TEST_F(ContentServerTest, PromoIsDownloadedOnceAndThenComesFromTheSave) {
    // Entries are triples of place, picture and link. Line breaks, trailing empty fields, spaces
    // and letter case make no difference, so OUTRO may follow on the line of moregames. The number
    // after AfterLevel is its level.
    const std::string file =
        "Intro," + a + ",x,\r\n AfterLevel +7 ," + b + ",y,,\nmoregames," + a + ",z,OUTRO," + b + ",w\n";
    const auto expectBanners = [&](const PromoAssets* assets) {
        ASSERT_TRUE(assets);
        std::vector<std::tuple<PromoBannerId, int, std::string, bool, int>> found;
        for (const PromoBanner& banner : assets->banners) {
            ASSERT_TRUE(banner.sprite);
            found.emplace_back(banner.id, banner.level, banner.link, banner.textureBytes.isPresent(),
                               banner.sprite->width());
        }
        using enum PromoBannerId;
        // The last two banners reuse pictures of the first two: they get a sprite of the right
        // width but store no bytes, so the save holds each picture once.
        EXPECT_THAT(found,
                    ElementsAre(FieldsAre(Intro, 0, "x", true, 4), FieldsAre(AfterLevel, 7, "y", true, 6),
                                FieldsAre(MoreGames, 0, "z", false, 4), FieldsAre(Outro, 0, "w", false, 6)));
    };

    expectBanners(runPromo({file}, complete));
    EXPECT_EQ(server.requests().size(), 3u);
    expectBanners(runPromo({file}, "Config file did not change, using cached promo assets."));
    EXPECT_EQ(server.requests().size(), 4u);

    EXPECT_THAT(runPromo({" \n"}, complete)->banners, IsEmpty());
    EXPECT_EQ(settingsOnDisk().promo->config, " \n");
}

TEST_F(ContentServerTest, APromoFailureKeepsTheCache) {
    const std::string good = "intro," + a + ",x";
    runPromo({good}, complete);

    // "intro,a,b,c" does not divide into triples, and 2147483648 is one more than the largest
    // 32-bit int. Where the second banner fails, the first is good, which shows that an update is
    // taken whole or not at all.
    std::vector<std::pair<Reply, std::string>> cases{
        {{"", 500}, "Error downloading config file"},
        {{"outro," + b + ",x", 200, LoopbackServer::Manner::Drop}, "Error downloading config file"},
        {{"intro,a,b,c"}, "Invalid server config file!"},
        {{"middle,a,b"}, "Invalid server config file!"},
        {{"afterlevel,a,b"}, "Invalid server config file!"},
        {{"afterlevel2147483648,a,b"}, "Invalid server config file!"},
        {{"intro," + b + ",x,outro,file:///etc/hostname,y"}, "Failed banner request with exception!"},
    };
    for (const char* path : {"/none.png", "/junk.png", "/huge.png"}) {
        cases.push_back({{"intro," + b + ",x,outro," + server.url(path) + ",y"},
                         "Error downloading banner file from '" + server.url(path) + "'!"});
    }
    for (const auto& [file, lastWord] : cases) {
        SCOPED_TRACE(file.body);
        EXPECT_EQ(runPromo(file, lastWord)->config, good);
        EXPECT_EQ(CrossPromo::update()->config, good);
        EXPECT_EQ(settingsOnDisk().promo->config, good);
    }
    EXPECT_THAT(log.problems, IsEmpty());
}

TEST_F(ContentServerTest, ABannerIsFetchedOnceAndShownWhileItIsNewerThanTheBuild) {
    const std::string finished = "Finished downloading banner file.";
    EXPECT_FALSE(runCheck(8, {"8," + a}, "Client version >= Server version."));
    EXPECT_EQ(runCheck(7, {" 8 ,\n" + a + ",\n"}, finished)->sprite->width(), 4);
    EXPECT_EQ(runCheck(7, {"8," + b}, "Already downloaded latest banner.")->sprite->width(), 4);
    // The server's 3 is older than the build's 5, but the cached 8 is newer than the build and is
    // still shown.
    EXPECT_EQ(runCheck(5, {"3," + b}, "Client version >= Server version.")->version, 8);
    EXPECT_FALSE(NewContentChecker::update(8));
    // The first run makes one request, the second two, as it also fetches a.png, and the next two
    // one each; update(8) adds none.
    EXPECT_EQ(server.requests().size(), 5u);
    EXPECT_EQ(runCheck(7, {"9," + b}, finished)->sprite->width(), 6);
}

TEST_F(ContentServerTest, ABannerFailureKeepsTheCache) {
    runCheck(7, {"8," + a}, "Finished downloading banner file.");

    const std::pair<Reply, std::string> CASES[] = {
        {{"9," + b, 503}, "Error downloading version file"},
        {{"9," + b + ",more"}, "Invalid server version file!"},
        {{"9x," + b}, "Invalid server version file!"},
        {{"9,file:///etc/hostname"}, "Failed banner request with exception!"},
        {{"9," + server.url("/none.png")}, "Error downloading banner file"},
        {{"9," + server.url("/junk.png")}, "Error downloading banner file"},
    };
    // The cached 8 is above the client's 7, so it is still shown. A version of 9 must not be
    // stored without its picture.
    for (const auto& [file, lastWord] : CASES)
        EXPECT_EQ(runCheck(7, file, lastWord)->version, 8) << file.body;
}

TEST_F(ContentServerTest, WithoutAServerTheCacheIsAllAndDamagedBytesGiveNoSprite) {
    Settings::current().contentServer = "";
    // Three bytes are no picture, so the entries come back with a null sprite. Whoever shows a
    // banner has to test the sprite as well as the pointer.
    settings().promo = PromoAssets{"old", {PromoBanner{.textureBytes = {1, 2, 3}}}};
    settings().newContentBanner = NewContentBanner{9, {1, 2, 3}};

    EXPECT_FALSE(CrossPromo::update()->banners.at(0).sprite);
    EXPECT_FALSE(NewContentChecker::update(1)->sprite);
    EXPECT_THAT(log.lines, IsEmpty());
}

}  // namespace
}  // namespace tambrel
