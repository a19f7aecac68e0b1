/*
 * Fuzzes a level by damaging saved games and playing on from them. levelTarget collects
 * checkpoints once; for each input the returned target picks one, rewrites both save files through
 * Damage, starts a fresh session from them and lets a Monkey play. Every choice comes from the
 * input in a fixed sequence, so adding, dropping or moving a read changes what stored inputs mean.
 * Damage alters values but mostly keeps ids, versions and lengths, so that the level takes the
 * save up instead of refusing it.
 */
#include <climits>

#include "dev/monkey.h"
#include "dev/play.h"
#include "engine/core/files.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scenes.h"
#include "fuzz/targets.h"
#include "state/player_save_temp.h"
#include "state/serialized.h"

namespace tambrel::fuzz {
namespace {

// The title card takes the first ninety.
constexpr int FRAMES = 400;
constexpr int FPS = 30;

constexpr std::array ODD_INTS{-1, 0, 1, 2, 3, 4, 5, 7, 8, 9, 16, 25, 100, -2, 255, INT_MAX, INT_MIN};
// The order matters: saneFloat draws from the first eight only, which leaves out 3e38, infinity
// and NaN.
constexpr std::array ODD_FLOATS{0.f, 1.f, -1.f, 0.5f, 0.999f, 1e-6f, 360.f, -9e4f, 3e38f, INFINITE, NAN};
// For the fields that the controller checks, where anything wilder only gets the snapshot refused.
constexpr std::size_t SANE_FLOATS = 8;

/// Changes the values of a record and keeps its form. Every choice is a byte of the input, which is read
/// round and round.
class Damage {
public:
    explicit Damage(ByteSpan input) : input_(input) {}

    // Joins two bytes, so it can reach 65536 values. The count must not be zero.
    std::size_t choose(std::size_t count) { return (next() << 8 | next()) % count; }

    void apply(PlayerSave& save) {
        // At odds of 0 nothing strikes, so three in four inputs leave this save as it was, though
        // bytes are still read.
        odds_ = next() % 4 == 0 ? 40 : 0;
        // Another version or id would only start the level afresh.
        for (LevelProgress& record : save.progress.levels)
            changeAll(record.cats, record.secrets, record.playTime, record.playCount);
        const std::vector<LevelProgress> levels = save.progress.levels;
        change(save);
        // The general change may have touched ids and versions too. Seven times in eight the
        // levels go back to the copy, which already holds the changes to cats, secrets, play time
        // and play count.
        if (next() % 8 != 0) save.progress.levels = levels;
    }

    void apply(LevelProgressNew& snapshot, std::size_t zoomAreas) {
        const LevelProgressNew sound = snapshot;
        // The elements are kept out of the general change and put back afterwards; changeElement
        // then deals with them one at a time.
        snapshot.elements.clear();
        odds_ = next();
        change(snapshot);

        snapshot.id = sound.id;
        snapshot.version = sound.version;
        snapshot.elements = sound.elements;
        if (next() % 8 != 0) {
            snapshot.cameraAngle = saneFloat();
            snapshot.cameraHeight = saneFloat();
            // Ranges from -1 to the last zoom area: with three areas, -1 to 2.
            snapshot.cameraZoom = static_cast<int>(choose(zoomAreas + 1)) - 1;
            snapshot.inventory = sound.inventory;
            snapshot.takenItems = sound.takenItems;
        }
        const bool unlocksAll = next() % 2 == 0;
        // In half of the inputs about three in four elements become usable, which opens more of
        // the level to the player. Otherwise the && stops early and no byte is read.
        for (std::optional<ElementData>& element : snapshot.elements)
            element->usable |= unlocksAll && next() % 4 != 0;
        // Up to 63 changes, and the same element may be drawn more than once.
        for (unsigned count = next() % 64; count > 0; --count)
            changeElement(*snapshot.elements[choose(snapshot.elements.size())], snapshot.elements.size());
    }

private:
    // Each pass over the input adds another 37 to its bytes, so a short input does not merely
    // repeat: the single byte 5 gives 5, 42, 79. An empty input gives zeros, and the max keeps the
    // division from meeting a size of 0.
    unsigned next() {
        const std::size_t round = at_ / std::max<std::size_t>(input_.size(), 1);
        return input_.empty() ? 0 : static_cast<std::uint8_t>(input_[at_++ % input_.size()] + round * 37);
    }

    bool strikes() { return next() < odds_; }
    float saneFloat() { return ODD_FLOATS[next() % SANE_FLOATS]; }

    void changeElement(ElementData& data, std::size_t elementCount) {
        switch (next() % 8) {
            case 0: data.visible = !data.visible; break;
            case 1: data.usable = !data.usable; break;
            case 2: data.current = next(); break;
            case 3: data.playing = true, data.playSpeed = saneFloat(); break;
            case 4: data.position = {saneFloat(), saneFloat(), saneFloat()}; break;
            case 5: data.scale = Vec3{saneFloat()}; break;
            case 6: data.emission = static_cast<std::int16_t>(choose(1 << 16)); break;
            // The index is always within the list, but it may name the element itself or one below
            // it.
            default: data.parentIndex = static_cast<int>(choose(elementCount));
        }
    }

    // The fold over the comma runs from left to right, so the fields take their bytes in the order
    // given.
    void changeAll(auto&... fields) { (change(fields), ...); }

    void change(const NextVersion&) {}
    void change(Quat&) {}
    void change(Vec3& vector) { changeAll(vector.x, vector.y, vector.z); }

    template <class T>
    void change(std::optional<T>& value) {
        // An empty value stays empty and a filled one stays filled; only the content changes.
        if (value) change(*value);
    }

    template <class T>
    void change(OptionalGrid<T>& grid) {
        std::vector<T> cells = grid.cells();
        change(cells);
        // The list may have been resized. If six cells in two rows became seven, the old shape no
        // longer holds them and they go into one row.
        const bool keepsShape = cells.size() == grid.cells().size();
        grid = {keepsShape ? grid.rows() : 1, keepsShape ? grid.columns() : static_cast<int>(cells.size()),
                cells};
    }

    template <class T>
    void change(OptionalList<T>& list) {
        // Without the cast this overload would be chosen again and call itself without end.
        change(static_cast<std::vector<T>&>(list));
    }

    template <class T>
    void change(std::vector<T>& list) {
        // The new length is at most two above the old one.
        if (strikes() && next() % 4 == 0) list.resize(next() % (list.size() + 3));
        for (std::size_t i = 0; i < list.size(); ++i) {
            // Changed through a copy, as the elements of a vector<bool> are proxies that cannot
            // bind to a reference.
            T item = list[i];
            change(item);
            list[i] = item;
        }
    }

    template <class T>
    void change(T& value) {
        if constexpr (Record<T>) {
            // The choice is read before the odds are tried, so a plain value uses two bytes
            // whether it is changed or not.
            value.savedFields([this](auto&... fields) { this->changeAll(fields...); });
        } else if (const unsigned choice = next(); !strikes()) {
            return;
        } else if constexpr (std::is_same_v<T, std::string>) {
            // A string is only ever cut short: four characters leave zero to four.
            value.resize(choice % (value.size() + 1));
        } else if constexpr (std::is_same_v<T, float>) {
            value = ODD_FLOATS[choice % ODD_FLOATS.size()];
        } else if constexpr (std::is_same_v<T, bool>) {
            value = !value;
        } else {
            value = static_cast<T>(ODD_INTS[choice % ODD_INTS.size()]);
        }
    }

    ByteSpan input_;
    std::size_t at_ = 0;
    /// In 256, that a value is changed.
    unsigned odds_ = 0;
};

// Reads one save out of the files, lets the change work on it and writes it back in place. A
// missing file or an empty result throws.
template <class Save>
void rewrite(dev::SavedFiles& files, auto change) {
    Bytes& bytes = files.at(std::string(Save::SAVE_FILE_NAME));
    Save save = Serialized<Save>::read(bytes).value();
    change(save);
    bytes = Serialized<Save>::write(save);
}

// Reading the scene file is a good part of a start, and it is the same every time.
void keepSceneRead(int levelId) {
    const std::string name = "Level" + std::to_string(levelId);
    // The builder shares ownership of the parsed file, which therefore lives as long as the
    // definition does.
    auto file = std::make_shared<const SceneFile>(Files::read(Scenes::fileOf(name)).value());
    Scenes::define(name, [file](Scene& scene) { file->build(scene, Scenes::componentTypes()); });
}

}  // namespace

Target levelTarget(int levelId) {
    const dev::SessionOptions options{
        .levelId = levelId, .fps = FPS, .toleratedError = "does not fit its scene"};
    dev::Session session(options);
    const std::vector<dev::SavedFiles> saves = dev::findCheckpoints(session).saves;
    const std::size_t zoomAreas = session.level().zoomAreas.size();
    keepSceneRead(levelId);

    // Everything is captured by copy, as the session that found the checkpoints ends with this
    // function. Each input damages its own copy of the files.
    return [=](ByteSpan input) {
        Damage damage(input);
        dev::SavedFiles files = saves[damage.choose(saves.size())];
        const auto seed = static_cast<std::uint32_t>(damage.choose(1 << 16));
        rewrite<PlayerSave>(files, [&](PlayerSave& save) { damage.apply(save); });
        rewrite<PlayerSaveTemp>(files, [&](PlayerSaveTemp& save) {
            for (LevelProgressNew& snapshot : save.extended) damage.apply(snapshot, zoomAreas);
        });

        dev::Session game(options);
        game.startFrom(files);
        dev::Monkey(game, seed).play(FRAMES);
    };
}

}  // namespace tambrel::fuzz
