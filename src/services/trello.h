#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/bytes.h"

namespace tambrel {

struct PlayerSave;

struct TrelloSubmitResult {
    bool success = false;
    std::int64_t httpStatusCode = 0;

    bool operator==(const TrelloSubmitResult&) const = default;
};

/// Sends feedback as a card with attachments. There is one exchange at a time, and it outlives scenes.
namespace Trello {

void init();

/// Starts an exchange. While one runs, this only restarts its time limit. With a `save` in normal game
/// mode, both save files are attached.
void submitCard(const std::string& name, const std::string& description, const std::string& version,
                int levelId, const std::string& log, const std::optional<Bytes>& screenshot,
                const PlayerSave* save);
/// To be polled every frame. Gives the result once, at the end of an exchange.
std::optional<TrelloSubmitResult> update();
/// Ends the exchange without a result.
void abortCurrentRequest();

/// The address of an API call. It holds the key and the token, so it must never be logged.
std::string getURI(const std::string& apiPath);

void reset();

}  // namespace Trello
}  // namespace tambrel
