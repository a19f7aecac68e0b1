/*
 * Submits feedback cards to a loopback server standing in for the card service and checks the
 * requests and the final result. A submission first posts the card, takes the id from the reply,
 * and then sends the attachments one after another to an address built from that id.
 * `Trello::update` drives this and hands out the result, so the tests poll it after `submitCard`.
 * The last test goes through the feedback form instead and steps the runtime.
 */
#include "services/trello.h"

#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "loopback/loopback_server.h"
#include "services/feedback_form.h"
#include "services/settings.h"
#include "services_fixture.h"

namespace tambrel {
namespace {

using namespace testing;
using Manner = LoopbackServer::Manner;

class TrelloTest : public ServicesTest {
protected:
    TrelloTest() {
        // The second address is the base that `getURI` extends; the first receives the card
        // itself.
        Settings::current().feedback = {server.url("/1/cards"), server.url("/1"), "KEY", "TOKEN", "LIST"};
        server.serve("/1/cards", {R"({"name": "Feedback", "id": "c42"})"});
        // The card is answered with 200 and attachments with 201, so a result of 201 shows that
        // the last attachment's status is reported.
        server.serve("/1/cards/c42/attachments", {"{}", 201});
        Trello::init();
    }

    static void submit(const std::string& description = "Hello", const PlayerSave* save = nullptr) {
        Trello::submitCard("Feedback", description, "v1.1", 8, "log", std::nullopt, save);
    }

    static TrelloSubmitResult result() {
        std::optional<TrelloSubmitResult> result;
        pollUntil([&] { return (result = Trello::update()).has_value(); });
        // A result is handed out once; the next `update` has nothing to give.
        EXPECT_FALSE(Trello::update());
        return result.value();
    }

    LoopbackServer server;
};

TEST_F(TrelloTest, SendsTheCardAndThenEachAttachment) {
    // Read before the banner is set and flushed. The attached save must equal this text, so the
    // banner is not part of what is sent.
    const std::string plainSave = read(PlayerSave::SAVE_PATH());
    settings().newContentBanner = NewContentBanner{3, {1, 2, 3}};
    PlayerSave::flush();
    PlayerSaveTemp::current->extended.emplace_back();

    // The description keeps its non-ASCII letters, but in the log text each such character becomes
    // one `?`, whether it takes two bytes or four. The screenshot bytes begin with a zero, which
    // must not end the field early.
    Trello::submitCard("Feedback", "Mačka!", "v1.1", 8, "a é 🐈 z", Bytes{0, 255, 13}, &*PlayerSave::current);
    EXPECT_EQ(result(), (TrelloSubmitResult{true, 201}));

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].target, "/1/cards");
    EXPECT_THAT(requests[0].fields,
                UnorderedElementsAre(Pair("key", "KEY"), Pair("token", "TOKEN"), Pair("name", "Feedback"),
                                     Pair("desc", "Mačka!"), Pair("idList", "LIST"),
                                     Pair("fileSource", std::string("\0\xFF\r", 3))));
    EXPECT_THAT(requests[0].fileNames, ElementsAre(Key("fileSource")));

    // The credentials travel in the query here, but as form fields with the card.
    EXPECT_EQ(requests[1].target, "/1/cards/c42/attachments?key=KEY&token=TOKEN");
    EXPECT_EQ(requests[1].fields.at("name"), "ExtraInfo.txt");
    EXPECT_THAT(requests[1].fields.at("file"),
                MatchesRegex("====== GAME INFO ======\nVersion: v1.1\nLevel: 8\n====== SYSTEM INFO ======\n"
                             "Device model: .*\n\n====== GRAPHICS ======\nQuality Level: Medium\n"
                             "Resolution: 720x1280\nDPI: [0-9.]+\n\n====== LOG ======\na \\? \\? z\n"));
    EXPECT_THAT(requests[2].fields, ElementsAre(Pair("file", plainSave), Pair("name", "Tambrel-v7.sav")));
    EXPECT_EQ(requests[3].fields.at("name"), "TambrelTemp-v25.sav");
    EXPECT_EQ(requests[3].fields.at("file"),
              asText(SerializedPlayerSaveTemp::write(PlayerSaveTemp::current)));
}

TEST_F(TrelloTest, LeavesOutTheSavesInARAndAMissingScreenshot) {
    settings().gameMode = GameMode::AR;
    submit("Hello", &*PlayerSave::current);
    EXPECT_TRUE(result().success);
    // The card and ExtraInfo.txt remain; both saves are left out.
    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_THAT(server.requests()[0].fields, Not(Contains(Key("fileSource"))));
}

TEST_F(TrelloTest, CutsALongDescriptionBetweenCharacters) {
    const auto cats = [](int count) {
        std::string text;
        while (count-- > 0) text += "猫";
        return text;
    };
    // The character takes three bytes in UTF-8. 16384 of them, 49152 bytes, pass whole, while
    // 16385 are cut to 16383, or 49149 bytes, with no character split.
    for (const auto& [typed, sent] : {std::pair{16384, 16384}, {16385, 16383}}) {
        submit(cats(typed));
        result();
        // The card is second to last because one attachment follows it. Comparing inside
        // EXPECT_TRUE keeps the long texts out of a failure message.
        EXPECT_TRUE(server.requests().end()[-2].fields.at("desc") == cats(sent)) << typed;
    }
}

TEST_F(TrelloTest, ABadCardReplyFailsWithoutAttachments) {
    // A status of 200 is not enough: the connection must hold and the body must be an object whose
    // `id` is a usable text. The result still carries the reply's status, so a failure can report
    // 200.
    const LoopbackServer::Reply REPLIES[] = {
        {R"({"id": "c42"})", 401},
        {R"({"id": "c42"})", 200, Manner::Drop},
        {"<html>"},
        {"{}"},
        {R"(["id"])"},
        {R"({"id": 42})"},
        {R"({"id": ""})"},
        {R"({"id": ".."})"},
    };
    for (const auto& reply : REPLIES) {
        server.serve("/1/cards", reply);
        submit();
        EXPECT_EQ(result(), (TrelloSubmitResult{false, reply.status})) << reply.body;
    }
    EXPECT_EQ(server.requests().size(), std::size(REPLIES));
    EXPECT_THAT(log.lines, Each(Not(ContainsRegex("KEY|TOKEN"))));
}

TEST_F(TrelloTest, EscapesTheCardIdAndStopsAtAFailedAttachment) {
    // Unlike a bare `..`, this id is accepted, but its dots, slash and other special characters
    // are escaped so that it stays one path segment. No reply is registered for that path, hence
    // the 404, and the saves are not tried after it.
    server.serve("/1/cards", {R"({"id": "../a?b#c d"})"});
    submit("Hello", &*PlayerSave::current);
    EXPECT_EQ(result(), (TrelloSubmitResult{false, 404}));
    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(server.requests()[1].target, "/1/cards/%2E%2E%2Fa%3Fb%23c%20d/attachments?key=KEY&token=TOKEN");
    EXPECT_EQ(Trello::getURI("/a?b=1"), server.url("/1/a?b=1&key=KEY&token=TOKEN"));
}

TEST_F(TrelloTest, FailsWith400WithoutAnAddress) {
    // The card still goes out, which is the one request counted below; the attachment has no base
    // address and fails with 400.
    Settings::current().feedback.apiUri = "";
    submit();
    EXPECT_EQ(result(), (TrelloSubmitResult{false, 400}));

    Settings::reset();
    submit();
    // Without a card address the first `update` already has the result.
    EXPECT_EQ(Trello::update(), (TrelloSubmitResult{false, 400}));
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(TrelloTest, GivesUpFifteenSecondsAfterTheLastSubmission) {
    server.serve("/1/cards", {.manner = Manner::Stall});
    submit();
    pollUntil([&] { return Trello::update() || !server.requests().empty(); });

    // Each `update` now counts 1/16 second, which a float holds exactly. The first 200 calls make
    // 12.5 seconds, and the new submission starts the count again. Then 240 calls make exactly 15
    // seconds, which is still allowed, and the next one gives up.
    Time::advance(1.0f / 16);
    for (int frame = 0; frame < 200; ++frame) ASSERT_FALSE(Trello::update());
    submit("Again");
    for (int frame = 0; frame < 15 * 16; ++frame) ASSERT_FALSE(Trello::update());
    EXPECT_EQ(Trello::update(), (TrelloSubmitResult{false, 400}));
    EXPECT_EQ(server.requests().size(), 1u);

    Settings::reset();
    submit();
    // This submission would fail with 400 on the next `update`; aborting drops that result as
    // well.
    Trello::abortCurrentRequest();
    EXPECT_FALSE(Trello::update());
}

TEST_F(TrelloTest, TheTesterSubmitsWhatIsTyped) {
    FeedbackUI* form = nullptr;
    Scenes::define("Form", [&](Scene& scene) {
        form = scene.create("Form")->add<FeedbackUI>();
        form->Detail = scene.create("Detail")->add<InputField>();
        form->SubmitButton = scene.create("Submit")->add<Button>();
        form->CancelButton = scene.create("Cancel")->add<Button>();
        auto* tester = scene.create("Tester")->add<FeedbackTester>();
        tester->feedback = form;
        tester->screenshotFake = std::make_shared<Texture>(Bitmap(3, 2));
    });
    Scenes::load("Form");
    runtime.step();
    runtime.step();
    EXPECT_FALSE(form->SubmitButton->interactable);

    form->Detail->text = "Typed";
    // The button is disabled while the field is empty, so the form needs a step to notice the text
    // before the click.
    runtime.step();
    for (auto* handler : form->SubmitButton->object()->getAll<PointerHandler>()) {
        handler->onPointer(PointerEventType::Click, {});
    }
    pollUntil([&] {
        runtime.step(0);
        return !log.lines.empty();
    });
    EXPECT_THAT(log.lines, ElementsAre("request finished 'successfuly'"));
    EXPECT_EQ(server.requests().at(0).fields.at("desc"), "Typed");
    // The fake screenshot is 3 pixels wide, so this width shows that it was the picture sent.
    EXPECT_EQ(decodePng(asBytes(server.requests().at(0).fields.at("fileSource"))).value().width, 3);
}

}  // namespace
}  // namespace tambrel
