/*
 * Feeds arbitrary bytes to the readers of saves, recordings, animations, languages and server
 * files. A reader may refuse its input with its own exception, which ends the run quietly; any
 * other exception escapes and counts as a failure. What a reader accepts is then put to use, by
 * writing it again, sampling it or setting its text, because damage may show only there.
 */
#include "engine/ui/typesetter.h"
#include "fuzz/targets.h"
#include "level/elements/animation_system.h"
#include "level/hints/tracks.h"
#include "services/content_server.h"
#include "services/cross_promo.h"
#include "services/csv_parser.h"
#include "services/yaml_parser.h"
#include "state/player_save.h"
#include "state/player_save_temp.h"
#include "state/serialized.h"

namespace tambrel::fuzz {
namespace {

constexpr std::array SHARES{0.f, 0.001f, 0.37f, 0.999f, 1.f};

// Throws a logic_error, which none of the refusals caught here stands for, so a broken promise is
// not taken for a refusal.
void require(bool condition, const char* otherwise) {
    if (!condition) throw std::logic_error(otherwise);
}

// For a reader that refuses damaged data by throwing `Refusal`.
template <class Refusal>
auto unlessRefused(auto read) -> std::optional<decltype(read())> {
    try {
        return read();
    } catch (const Refusal&) {
        return std::nullopt;
    }
}

template <class Save>
void readSave(ByteSpan bytes) {
    using Codec = Serialized<Save>;
    const auto save = unlessRefused<ReadError>([&] { return Codec::read(bytes); });
    if (!save) return;
    const Bytes written = Codec::write(*save);
    // Compares the two written forms and not the input, which may hold the same save in another
    // form.
    require(Codec::write(Codec::read(written)) == written,
            "a save changes when it is written and read again");
}

void sampleTracks(const ObjectData& object, float time) {
    const auto staysFinite = [time](const auto& track) {
        // An empty track has no value to ask for, so it passes without being sampled.
        return track.empty() || isFinite(Tracks::valueAt(track, time));
    };
    require(staysFinite(object.position) && staysFinite(object.rotation) && staysFinite(object.scale),
            "an accepted recording puts an element nowhere");
    if (!object.current.empty())
        require(std::isfinite(Tracks::currentAt(object.current, time)), "a part is nowhere");
    // The results of the steps are dropped; it is enough that the lookup comes through.
    if (!object.visible.empty()) Tracks::stepAt(object.visible, time);
    if (!object.emission.empty()) Tracks::stepAt(object.emission, time);
}

void readHint(ByteSpan bytes) {
    constexpr std::size_t ITEMS = 4;
    const auto recording = unlessRefused<ReadError>([&] {
        // For a level of as many elements as it has, or hardly any input would get further.
        const std::size_t elements = SerializedRecording::read(bytes).value_or(Recording{}).objects.size();
        return readRecording(bytes, elements, ITEMS);
    });
    if (!recording) return;

    for (const float share : SHARES) {
        // Covers both ends and points close to them: a recording of 10 s is sampled at 0, 0.01,
        // 3.7, 9.99 and 10.
        const float time = share * recording->duration;
        for (const ObjectData& object : recording->objects) sampleTracks(object, time);
        const Pose camera = Tracks::cameraAt(recording->camera, time);
        require(isFinite(camera.position) && isFinite(camera.rotation),
                "an accepted recording has no camera");
        Tracks::lastBefore(recording->finger, time);
        Tracks::lastBefore(recording->inventory, time);
    }
}

void readAnimation(ByteSpan bytes) {
    using namespace AnimationSystem;
    const auto file = unlessRefused<AnimationReadError>([&] { return loadAnimationFromBytes(bytes); });
    if (!file) return;

    for (const std::string& name : file->names) {
        // Outside the guard: once a file is accepted, each of its names must lead to a timeline,
        // and a bad index throws from at.
        const Timeline& timeline = file->timelines.at(timelineIndexForName(*file, name));
        // Takes the middle split, so three splits give index 1 and a single one gives index 0.
        const SplitTimes split = splitTimes(timeline, static_cast<int>(timeline.splits.size() / 2));
        for (const float share : SHARES) {
            for (const AnimationClamp clamp : {AnimationClamp::Clamp, AnimationClamp::Repeat})
                sampleFrameAtTime(split.start + share * split.length, timeline, clamp);
        }
    }
}

// Nothing is caught here, so both parsers must cope with any bytes without throwing.
void readLanguage(ByteSpan bytes) {
    YAMLParser::parse(asText(bytes), "input");
    const TextTable table = CSVParser::parse(asText(bytes)).table;
    // A text's tags are read when it is set.
    if (!table.keys().empty()) Typesetter::set(*table.find(table.keys().back()), {}, {200, 100}, 0.25f);
}

// The version file is read with the same two routines as the promotion's.
void readServerFile(ByteSpan bytes) {
    CrossPromo::parseConfig(std::string(asText(bytes)));
    ContentServer::cachedSprite(bytes);
}

}  // namespace

// The names are also those of the stored inputs and of the --target option, so a renamed entry
// must be renamed there too. The map is built at the first call and shared after that.
const std::map<std::string, Target>& readerTargets() {
    static const std::map<std::string, Target> targets{
        {"main-save", readSave<PlayerSave>},
        {"temporary-save", readSave<PlayerSaveTemp>},
        {"recording", readHint},
        {"animation", readAnimation},
        {"language", readLanguage},
        {"server-file", readServerFile},
    };
    return targets;
}

}  // namespace tambrel::fuzz
