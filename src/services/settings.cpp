#include "services/settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/folders.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"

namespace tambrel {

namespace {

using Json = nlohmann::json;

constexpr const char* FILE_NAME = "settings.json";

std::optional<Settings> loaded;

/// Every setting by its name in the file, where a dot leads into a group.
std::map<std::string, std::string*> namedTexts(Settings& settings) {
    return {
        {"contentServer", &settings.contentServer},
        {"feedback.cardsUri", &settings.feedback.cardsUri},
        {"feedback.apiUri", &settings.feedback.apiUri},
        {"feedback.appKey", &settings.feedback.appKey},
        {"feedback.token", &settings.feedback.token},
        {"feedback.listId", &settings.feedback.listId},
        {"links.store", &settings.links.store},
        {"links.developerPage", &settings.links.developerPage},
        {"links.privacyPolicy", &settings.links.privacyPolicy},
        {"links.makerSite", &settings.links.makerSite},
        {"links.article", &settings.links.article},
        {"shareChooserTitle", &settings.shareChooserTitle},
    };
}

void assign(std::string& setting, const std::string& name, const Json& value) {
    if (!value.is_string()) throw std::runtime_error("\"" + name + "\" must be a text");
    setting = value.get<std::string>();
}

bool isGroup(std::string_view name) {
    return name == "feedback" || name == "links" || name == "achievements";
}

/// Returns the names that are no setting, which change nothing. Throws for a value of the wrong kind, with
/// `settings` left part changed, so that it is best given a copy.
std::vector<std::string> applyFile(Settings& settings, const Json& file) {
    if (!file.is_object()) throw std::runtime_error("it must hold one object");

    std::vector<std::string> unknown;
    const auto texts = namedTexts(settings);
    const auto assignNamed = [&](const std::string& name, const Json& value) {
        if (!texts.contains(name)) return unknown.push_back(name);
        assign(*texts.at(name), name, value);
    };

    for (const auto& [group, members] : file.items()) {
        if (!isGroup(group)) {
            assignNamed(group, members);
            continue;
        }
        if (!members.is_object()) throw std::runtime_error("\"" + group + "\" must be a group of settings");
        for (const auto& [name, value] : members.items()) {
            if (group == "achievements") {
                assign(settings.achievements[name], group + "." + name, value);
            } else {
                assignNamed(group + "." + name, value);
            }
        }
    }
    return unknown;
}

void overrideFrom(Settings& settings, const std::filesystem::path& path) {
    const auto complain = [&](const std::string& reason) {
        Log::error("Ignoring " + path.string() + ": " + reason);
    };

    try {
        const auto file = Files::read(path);
        if (!file) return;
        Settings changed = settings;
        // A setting from a later version, or a misspelt one, leaves the others in force.
        for (const std::string& name : applyFile(changed, Json::parse(*file)))
            Log::warning(path.string() + ": there is no setting \"" + name + "\"; it is ignored");
        settings = std::move(changed);
    } catch (const Json::parse_error& error) {
        // The parser's own message quotes the text near the fault, which may be the token.
        complain("it is not valid JSON at byte " + std::to_string(error.byte));
    } catch (const Json::exception&) {
        complain("it is not valid JSON");
    } catch (const std::runtime_error& error) {
        complain(error.what());
    }
}

}  // namespace

Settings Settings::load() {
    Settings settings;
    overrideFrom(settings, Folders::current().content / FILE_NAME);
    overrideFrom(settings, Folders::current().config / FILE_NAME);
    return settings;
}

Settings& Settings::current() {
    if (!loaded) loaded = load();
    return *loaded;
}

void Settings::reset() {
    loaded.reset();
}

void openLink(const std::string& address) {
    if (!address.empty()) Application::openUrl(address);
}

}  // namespace tambrel
