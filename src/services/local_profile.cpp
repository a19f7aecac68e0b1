/*
 * Keeps the won achievements in a text file that is read afresh for each query and rewritten whole
 * for each new entry, so no list is held in memory. Signing in sets a flag, which reporting does
 * not look at.
 */
#include "services/local_profile.h"

#include <sstream>

#include "engine/core/files.h"
#include "engine/core/folders.h"
#include "engine/core/log.h"

namespace tambrel {

namespace {

std::filesystem::path profilePath() {
    return Folders::current().data / "achievements.txt";
}

}  // namespace

std::vector<std::string> LocalProfile::achievements() {
    std::istringstream file(std::string(asText(Files::read(profilePath()).value_or(Bytes{}))));
    std::vector<std::string> identifiers;
    for (std::string line; std::getline(file, line);) identifiers.push_back(line);
    return identifiers;
}

void LocalProfile::authenticate(std::function<void(bool success)> onAnswer) {
    authenticated_ = true;
    onAnswer(true);
}

void LocalProfile::reportProgress(const std::string& identifier, double percent) {
    if (percent < 100) return;
    try {
        std::string file;
        for (const std::string& won : achievements()) {
            // A repeated identifier returns before anything is written, so the file lists it once
            // and keeps the order of winning.
            if (won == identifier) return;
            file += won + '\n';
        }
        Files::replace(profilePath(), asBytes(file + identifier + '\n'));
    } catch (const std::system_error& error) {
        Log::error("Cannot keep the achievement '" + identifier + "': " + error.what());
    }
}

}  // namespace tambrel
