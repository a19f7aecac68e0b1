/*
 * Posts a feedback card and then its attachments, one HTTP request at a time. `submitCard` queues
 * the attachments and posts the card; `update` then polls the running request and, when a reply is
 * in, posts the next attachment to the card that the first reply named. The exchange ends when the
 * queue is empty or at the first failure. Its whole state lives in `instance`, which holds at most
 * one request.
 */
#include "services/trello.h"

#include <deque>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/time.h"
#include "engine/net/http.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/render/quality.h"
#include "services/settings.h"
#include "services/text.h"
#include "state/player_save.h"
#include "state/player_save_temp.h"
#include "state/serialized.h"

namespace tambrel::Trello {

namespace {

constexpr std::size_t MAX_DESCRIPTION = 16384;
constexpr float REQUEST_TIMEOUT = 10;
constexpr float EXCHANGE_TIMEOUT = 15;
// Stands in for a reply's code when a post could not be started or the time for the exchange ran
// out.
constexpr TrelloSubmitResult NOT_SENT{false, 400};

enum class TrelloRequestStage { AddCard, AddAttachment };

struct TrelloAttachment {
    std::string name;
    std::string data;
};

struct TrelloRequest {
    // Empty when the post could not be started, so `failed` has to be tested before this is used.
    std::optional<HttpRequest> www;
    TrelloRequestStage stage = TrelloRequestStage::AddCard;
    /// Still to send.
    std::deque<TrelloAttachment> attachments;
    // Taken from the reply to the card's post. The attachments' addresses are built from it, so
    // they cannot be sent earlier.
    std::string cardId;
    bool failed = false;
};

struct Submitter {
    /// None while idle.
    std::optional<TrelloRequest> request;
    /// Frame time since the last submission.
    float timeout = 0;
};

std::optional<Submitter> instance;

std::string_view shortened(std::string_view description) {
    // The first characters are the whole text exactly when it is short enough, so comparing byte
    // sizes is sufficient. A text of 16384 characters stays whole; one of 16385 is cut to 16383.
    const bool fits = firstCharacters(description, MAX_DESCRIPTION).size() == description.size();
    return fits ? description : firstCharacters(description, MAX_DESCRIPTION - 1);
}

std::string information(const std::string& version, int levelId, const std::string& log) {
    const DeviceInfo device = Application::deviceInfo();
    std::ostringstream text;
    text << "====== GAME INFO ======\n"
         << "Version: " << version << '\n'
         << "Level: " << levelId << '\n'
         << "====== SYSTEM INFO ======\n"
         << "Device model: " << device.model << '\n'
         << "OS: " << device.operatingSystem << '\n'
         << "Processor: " << device.processor << '\n'
         << "Memory: " << device.memory << '\n'
         << "Graphics API: " << device.graphicsApi << '\n'
         << "Graphics Processor: " << device.graphicsDevice << '\n'
         << "Graphics Memory: " << device.graphicsMemory << '\n'
         << "Graphics Vendor: " << device.graphicsVendor << '\n'
         << "\n====== GRAPHICS ======\n"
         << "Quality Level: " << nameOf(Quality::level()) << '\n'
         << "Resolution: " << Screen::width() << 'x' << Screen::height() << '\n'
         << "DPI: " << Screen::dpi() << '\n'
         << "\n====== LOG ======\n"
         << log << '\n';
    return text.str();
}

TrelloAttachment saveAttachment(std::string_view name, const Bytes& bytes) {
    return {std::string(name), std::string(asText(bytes))};
}

/// Empty when the reply names no card.
std::string cardIdOf(const std::string& reply) {
    // Without exceptions a malformed reply becomes a discarded value. `find` gives `end()` for
    // that, as for anything that is not an object, so both lead to the empty id.
    const auto json = nlohmann::json::parse(reply, nullptr, /*allow_exceptions=*/false);
    const auto id = json.find("id");
    const std::string text = id != json.end() && id->is_string() ? id->get<std::string>() : "";
    // Escaped or not, these would be steps in the path.
    return text == "." || text == ".." ? "" : text;
}

bool sendNextAttachment(TrelloRequest& request) {
    // Moved out before the pop destroys the entry. The queue must not be empty here, which
    // `advance` checks first.
    auto [name, data] = std::move(request.attachments.front());
    request.attachments.pop_front();

    const Form form{
        {"name", name},
        {"file", std::move(data), name, name.ends_with(".txt") ? "text/plain" : "application/octet-stream"},
    };
    const std::string address = getURI("/cards/" + escapeForUrl(request.cardId) + "/attachments");
    // From now on a reply belongs to an attachment, and `advance` must not take a card id from it.
    request.stage = TrelloRequestStage::AddAttachment;
    request.www = HttpRequest::post(address, form, REQUEST_TIMEOUT);
    return request.www.has_value();
}

std::optional<TrelloSubmitResult> advance(TrelloRequest& request) {
    // Comes first because `www` may be empty after a failed start. After a timeout it also ends
    // the exchange without waiting for the reply.
    if (request.failed) return NOT_SENT;
    if (!request.www->isDone()) return {};

    const std::int64_t code = request.www->responseCode();
    if (request.www->isError()) return TrelloSubmitResult{false, code};
    if (request.stage == TrelloRequestStage::AddCard) {
        request.cardId = cardIdOf(request.www->text());
        if (request.cardId.empty()) return TrelloSubmitResult{false, code};
    }

    // Success is reported only once nothing is left to send: a card with three attachments takes
    // four replies.
    if (request.attachments.empty()) return TrelloSubmitResult{true, code};
    if (!sendNextAttachment(request)) return NOT_SENT;
    return {};
}

}  // namespace

void init() {
    if (!instance) instance.emplace();
}

void submitCard(const std::string& name, const std::string& description, const std::string& version,
                int levelId, const std::string& log, const std::optional<Bytes>& screenshot,
                const PlayerSave* save) {
    init();
    // Set back before the check below, so that a call during a running exchange still restarts the
    // limit.
    instance->timeout = 0;
    if (instance->request) return;

    TrelloRequest request;
    request.attachments.push_back({"ExtraInfo.txt", toAscii(information(version, levelId, log))});
    if (save && save->settings.gameMode == GameMode::Normal) {
        // `save` only decides whether the files go along. Their contents come from
        // `getFeedbackSave()` and `PlayerSaveTemp::current`.
        request.attachments.push_back(saveAttachment(
            PlayerSave::SAVE_FILE_NAME, SerializedPlayerSave::write(PlayerSave::getFeedbackSave())));
        request.attachments.push_back(saveAttachment(
            PlayerSaveTemp::SAVE_FILE_NAME, SerializedPlayerSaveTemp::write(PlayerSaveTemp::current)));
    }

    const Settings::Feedback& service = Settings::current().feedback;
    Form form{
        {"key", service.appKey},
        {"token", service.token},
        {"name", name},
        {"desc", std::string(shortened(description))},
        {"idList", service.listId},
    };
    // The picture travels in the card's own post, not in the queue, so it needs no card id.
    if (screenshot)
        form.push_back({"fileSource", std::string(asText(*screenshot)), "Screenshot.png", "image/png"});

    request.www = HttpRequest::post(service.cardsUri, form, REQUEST_TIMEOUT);
    // A post that could not start is still stored, so the caller learns of it from the next
    // `update`.
    request.failed = !request.www;
    instance->request = std::move(request);
}

std::optional<TrelloSubmitResult> update() {
    if (!instance || !instance->request) return {};

    instance->timeout += Time::deltaTime();
    // This limit spans the card and its attachments together, while REQUEST_TIMEOUT goes with a
    // single post. Two posts of 8 seconds each keep within their 10 but exceed the 15 in sum.
    if (instance->timeout > EXCHANGE_TIMEOUT) instance->request->failed = true;

    const auto result = advance(*instance->request);
    // Frees the place for the next submission. `result` is a value of its own and outlasts the
    // request.
    if (result) instance->request.reset();
    return result;
}

void abortCurrentRequest() {
    if (instance) instance->request.reset();
}

std::string getURI(const std::string& apiPath) {
    const Settings::Feedback& service = Settings::current().feedback;
    // A path that already has a query is continued with "&"; one without starts its query here.
    const char* joint = apiPath.find('?') == apiPath.npos ? "?" : "&";
    return service.apiUri + apiPath + joint + "key=" + service.appKey + "&token=" + service.token;
}

void reset() {
    instance.reset();
}

}  // namespace tambrel::Trello
