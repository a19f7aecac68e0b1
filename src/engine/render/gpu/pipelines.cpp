/*
 * Takes down the state around each draw as text, and later replays that text in worker processes
 * to warm the driver's cache. The `note` functions keep the latest state, and `noteDraw` turns it
 * into a pipeline if recording is on and the pipeline is new. `prepareInBackground` puts the
 * pipelines' numbers into a pipe and starts workers, which take numbers in `prepareQueued` and
 * draw them through `drawAlike`. Both sides get their list from `workOf`, so a number means the
 * same pipeline in each process as long as the recording stays unchanged. `awaitPrepared` collects
 * the workers.
 */
#include "engine/render/gpu/pipelines.h"

#include <GLES3/gl3.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>

#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <thread>

#include "engine/core/files.h"
#include "engine/render/gpu/multisampled_buffer.h"
#include "engine/render/gpu/program.h"
#include "engine/render/gpu/texture_pixels.h"
#include "engine/render/mesh.h"

namespace tambrel::Gpu::Pipelines {
namespace {

using Json = nlohmann::json;

/// Each starts the program and the driver anew, yet a worker's first pipeline costs several times that: with
/// fewer, the last to finish held the hub's first picture back by a quarter of a second on eight cores.
constexpr std::size_t MOST_WORKERS = 7;
/// Far beyond what preparing takes.
constexpr auto LONGEST_WAIT = std::chrono::seconds(3);
constexpr auto POLL_INTERVAL = std::chrono::milliseconds(1);
/// What a pipe holds unread on every Linux, since the queue is written whole before anyone reads it.
constexpr std::size_t QUEUE_ROOM = 4096;
/// Small enough to cost nothing, and as large as some rasterisers' tiles.
constexpr int TARGET_SIDE = 64;

struct SourceOfProgram {
    std::string vertex;
    std::string fragment;
};

/// Those that draws use; the uploads have one beyond.
constexpr int UNITS = 4;

// The first fields mirror what is set now and outlast a recording; those after `recording` belong
// to one recording. `programIndex` maps a source to its place in `programs`, and `seen` holds each
// kept pipeline as text. `vertex` and `fragment` are borrowed.
struct Notes {
    DrawState state;
    Target target = Target::Screen;
    std::array<std::optional<Sampled>, UNITS> textures;
    unsigned program = 0;
    const std::string* vertex = nullptr;
    const std::string* fragment = nullptr;
    bool recording = false;
    std::vector<std::string> programs;
    std::map<std::string, std::size_t> programIndex;
    std::set<std::string> seen;
    Json pipelines = Json::array();
};

Notes notes;

struct Work {
    std::vector<SourceOfProgram> programs;
    /// Those with the longest programs first, which mostly take longest to compile.
    std::vector<Json> pipelines;
};

// `processes` holds the workers not yet waited for, even those that have ended; `awaitPrepared`
// empties it.
struct Workers {
    std::filesystem::path recording;
    std::vector<pid_t> processes;
    /// The end of the queue of pipelines that the workers read from, and this process too at the end.
    int queue = -1;
};

// Never destroyed, like the context: at exit the workers go on alone, and soon end.
Workers& workers() {
    static Workers& running = *new Workers;
    return running;
}

/// A pipeline's place in the queue, which a pipe hands to one reader whole.
using Entry = std::uint32_t;

// Asks the program itself which unit each of its samplers reads at this moment. A Json object
// keeps its keys sorted, so equal samplers give equal text, which `noteDraw` needs to spot
// repeats.
Json samplersOf(unsigned program) {
    Json samplers = Json::object();
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 128> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, index, name.size(), nullptr, &size, &type, name.data());
        if (type != GL_SAMPLER_2D && type != GL_SAMPLER_2D_SHADOW) continue;
        GLint unit = 0;
        glGetUniformiv(program, glGetUniformLocation(program, name.data()), &unit);
        samplers[name.data()] = unit;
    }
    return samplers;
}

Json textJsonOf(const Sampled& texture) {
    return {{"unit", texture.unit},
            {"size", {texture.size.x, texture.size.y}},
            {"mipmapped", texture.mipmapped},
            {"smooth", texture.smooth},
            {"repeats", texture.repeats},
            {"shadow", texture.shadow},
            {"inScreenOrder", texture.inScreenOrder}};
}

// `at` throws where a field is missing. `workOf` does not look into textures, so such a recording
// still counts its pipelines and fails only in a worker.
Sampled sampledOf(const Json& json) {
    return {.unit = json.at("unit").get<int>(),
            .size = {json.at("size").at(0).get<int>(), json.at("size").at(1).get<int>()},
            .mipmapped = json.at("mipmapped").get<bool>(),
            .smooth = json.at("smooth").get<bool>(),
            .repeats = json.at("repeats").get<bool>(),
            .shadow = json.at("shadow").get<bool>(),
            .inScreenOrder = json.at("inScreenOrder").get<bool>()};
}

// What the driver sees of a texture of the scene, without its pixels.
Name textureLike(const Sampled& sampled) {
    // The texture stays bound to its unit, and the caller must keep the returned name until the
    // draw is done.
    Name texture{Name::Kind::Texture};
    glActiveTexture(GL_TEXTURE0 + sampled.unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The size comes from a text: 0 becomes 1, and 5000 becomes 4096.
    const Vec2i size = glm::clamp(sampled.size, 1, 4096);
    const GLint wrap = sampled.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (sampled.shadow) {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size.x, size.y);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // A `sampler2DShadow` gives undefined results on a texture without a comparison mode.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        return texture;
    }
    // Mipmap filtering needs every level down to 1 by 1. A size of 8 by 2 goes on to 4 by 1, 2 by
    // 1 and 1 by 1, where `max` keeps the short side from reaching 0.
    Vec2i level = size;
    for (int index = 0;; ++index) {
        place(index, level, nullptr, sampled.inScreenOrder && offersScreenOrder());
        if (!sampled.mipmapped || level == Vec2i{1, 1}) break;
        level = glm::max(level / 2, 1);
    }
    const GLint enlarging = sampled.smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarging);
    // GL's default here expects mipmaps, and a texture with a single level would then be
    // incomplete and read as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    sampled.smooth && sampled.mipmapped ? GL_LINEAR_MIPMAP_LINEAR : enlarging);
    return texture;
}

struct Targets {
    RenderTexture picture{TARGET_SIDE, TARGET_SIDE};
    RenderTexture pictureWithDepth{TARGET_SIDE, TARGET_SIDE, 24};
    MultisampledBuffer multisampled;
    Name depthMap{Name::Kind::Texture};
    Name depthFramebuffer{Name::Kind::Framebuffer};

    // Runs after all the member initialisers, that of `hasScreen` below included.
    Targets() {
        glBindTexture(GL_TEXTURE_2D, depthMap);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, TARGET_SIDE, TARGET_SIDE);
        glBindFramebuffer(GL_FRAMEBUFFER, depthFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthMap, 0);
    }

    /// Without a screen in a window's form, a picture is the nearest.
    bool hasScreen = giveHeadlessScreen(Vec2i{TARGET_SIDE});

    void bind(Target target) {
        switch (target) {
            case Target::Screen:
                if (hasScreen) return bindFramebuffer(0, Vec2i{TARGET_SIDE});
                [[fallthrough]];
            case Target::Picture: return bindTarget(picture);
            case Target::PictureWithDepth: return bindTargetWithDepth(pictureWithDepth);
            case Target::Multisampled: return multisampled.bind(Vec2i{TARGET_SIDE});
            case Target::Depth: return bindFramebuffer(depthFramebuffer, Vec2i{TARGET_SIDE});
        }
    }
};

struct Streams {
    Name array{Name::Kind::VertexArray};
    Name buffer{Name::Kind::Buffer};
};

// One triangle across the target, in the layout of the draw.
void drawOnce(Vertices vertices) {
    // `coverTarget` calls `noteDraw` as well, which keeps nothing unless recording is on.
    if (vertices == Vertices::None) return coverTarget();
    const Streams streams;
    glBindVertexArray(streams.array);
    glBindBuffer(GL_ARRAY_BUFFER, streams.buffer);
    if (vertices == Vertices::Mesh) {
        std::array<Vertex, 3> corners{};
        corners[0].position = {-1, -1, 0.5f};
        corners[1].position = {3, -1, 0.5f};
        corners[2].position = {-1, 3, 0.5f};
        glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners.data(), GL_STREAM_DRAW);
        setAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
        setAttribute(1, 3, sizeof(Vertex), offsetof(Vertex, normal));
        setAttribute(2, 4, sizeof(Vertex), offsetof(Vertex, color));
        setAttribute(3, 2, sizeof(Vertex), offsetof(Vertex, uv));
        const Name indices{Name::Kind::Buffer};
        constexpr std::array<std::uint32_t, 3> INDICES{0, 1, 2};
        // This binding is stored in the vertex array, so the array must be bound before it.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof INDICES, INDICES.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
        return;
    }
    struct Flat {
        Vec4 clipPosition;
        Vec2 uv;
        Vec4 premultipliedColor;
        Vec2 maskUv;
    };
    // The long edge from (3, -1) to (-1, 3) passes through (1, 1), so one triangle covers the
    // whole square from -1 to 1. The fields not given are zero.
    const std::array<Flat, 3> corners{Flat{{-1, -1, 0, 1}}, Flat{{3, -1, 0, 1}}, Flat{{-1, 3, 0, 1}}};
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners.data(), GL_STREAM_DRAW);
    setAttribute(0, 4, sizeof(Flat), offsetof(Flat, clipPosition));
    setAttribute(1, 2, sizeof(Flat), offsetof(Flat, uv));
    setAttribute(2, 4, sizeof(Flat), offsetof(Flat, premultipliedColor));
    setAttribute(3, 2, sizeof(Flat), offsetof(Flat, maskUv));
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

// Rebuilds one pipeline from nothing and draws it. Throws for a field that is missing or a draw
// that fails, which ends the worker's loop in `prepareQueued`.
void drawAlike(const Json& pipeline, const std::vector<SourceOfProgram>& programs, Targets& targets) {
    const SourceOfProgram& source = programs.at(pipeline.at("program").get<std::size_t>());
    targets.bind(pipeline.at("target").get<Target>());
    // Holds the textures until the function returns, since a deleted one would be unbound before
    // the draw.
    std::vector<Name> textures;
    for (const Json& texture : pipeline.at("textures")) textures.push_back(textureLike(sampledOf(texture)));

    // The constructor leaves the program current, which `setUnit` relies on.
    Program program(source.vertex, source.fragment);
    for (const auto& [name, unit] : pipeline.at("samplers").items())
        program.setUnit(name.c_str(), unit.get<int>());
    setState({.blend = pipeline.at("blend").get<bool>(),
              .depth = pipeline.at("depth").get<Depth>(),
              .faces = pipeline.at("faces").get<Faces>()});
    drawOnce(pipeline.at("vertices").get<Vertices>());
    // Waits until the draw has been carried out. The error asked for next may also stem from an
    // earlier step, such as using a program that did not link.
    glFinish();
    // A draw that the device refuses compiles nothing, and would leave the game to compile it.
    if (glGetError() != GL_NO_ERROR) throw std::runtime_error("a pipeline cannot be drawn alike");
}

/// Throws for a text that is not a recording.
std::shared_ptr<Work> workOf(const std::string& recorded) {
    const Json json = Json::parse(recorded);
    auto work = std::make_shared<Work>();
    for (const Json& program : json.at("programs"))
        work->programs.push_back(
            {program.at("vertex").get<std::string>(), program.at("fragment").get<std::string>()});
    const auto length = [&](const Json& pipeline) {
        const SourceOfProgram& source = work->programs[pipeline.at("program").get<std::size_t>()];
        return source.vertex.size() + source.fragment.size();
    };
    for (const Json& pipeline : json.at("pipelines")) {
        // Checked before the pipeline is kept, since `length` indexes the programs unchecked.
        if (pipeline.at("program").get<std::size_t>() >= work->programs.size())
            throw std::out_of_range("a pipeline of no program");
        work->pipelines.push_back(pipeline);
    }
    // The order is the numbering of the queue. Sources of 900, 4000 and 900 characters give the
    // pipelines 1, 0, 2, with equals in recorded order.
    std::ranges::stable_sort(work->pipelines, std::greater{}, length);
    return work;
}

}  // namespace

void noteState(const DrawState& state) {
    notes.state = state;
}

void noteTarget(Target target) {
    notes.target = target;
}

void noteTexture(const Sampled& texture) {
    // A texture stays noted until another takes its unit; units outside 0 to 3 are passed over.
    if (texture.unit >= 0 && texture.unit < UNITS) notes.textures[texture.unit] = texture;
}

void forgetProgram() {
    // Without sources, `noteDraw` ignores draws until the next `noteProgram`.
    notes.program = 0;
    notes.vertex = notes.fragment = nullptr;
}

void noteProgram(unsigned program, const std::string& vertex, const std::string& fragment) {
    notes.program = program;
    notes.vertex = &vertex;
    notes.fragment = &fragment;
}

void noteDraw(Vertices vertices) {
    if (!notes.recording || !notes.vertex) return;

    // The zero character marks where `stopRecording` splits the two again. Shader sources cannot
    // contain one, as they are handed to GL as C strings.
    const std::string source = *notes.vertex + '\0' + *notes.fragment;
    // The size is taken before the insertion, so the first source gets 0 and the next 1, matching
    // its place in `programs`.
    const auto [program, isNew] = notes.programIndex.try_emplace(source, notes.programIndex.size());
    if (isNew) notes.programs.push_back(source);

    const Json samplers = samplersOf(notes.program);
    Json textures = Json::array();
    // Only units that a sampler of this program reads count. A texture left on another unit would
    // make the same pipeline look new.
    for (const auto& [name, unit] : samplers.items()) {
        const int index = unit.get<int>();
        if (index >= 0 && index < UNITS && notes.textures[index])
            textures.push_back(textJsonOf(*notes.textures[index]));
    }
    // `Target` and `Vertices` are written as numbers, `Target::Depth` as 4. Reordering their
    // values changes the meaning of recordings already saved.
    Json pipeline{{"program", program->second}, {"blend", notes.state.blend}, {"depth", notes.state.depth},
                  {"faces", notes.state.faces}, {"target", notes.target},     {"vertices", vertices},
                  {"samplers", samplers},       {"textures", textures}};
    if (notes.seen.insert(pipeline.dump()).second) notes.pipelines.push_back(std::move(pipeline));
}

void startRecording() {
    notes.recording = true;
}

std::string stopRecording() {
    Json programs = Json::array();
    for (const std::string& source : notes.programs) {
        const auto split = source.find('\0');
        programs.push_back({{"vertex", source.substr(0, split)}, {"fragment", source.substr(split + 1)}});
    }
    const Json recorded{{"programs", programs}, {"pipelines", notes.pipelines}};
    // The state, target, textures and program stay noted, as they still describe the next draw.
    notes.recording = false;
    notes.programs.clear();
    notes.programIndex.clear();
    notes.seen.clear();
    notes.pipelines = Json::array();
    return recorded.dump(1);
}

std::size_t countOf(const std::string& recorded) {
    try {
        return workOf(recorded)->pipelines.size();
    } catch (const std::exception&) {
        return 0;
    }
}

void prepareInBackground(const std::filesystem::path& recording) {
    // The same recording is not started twice before its workers are collected. For another one,
    // the call below may block until the old workers end or are killed.
    if (!workers().processes.empty() && workers().recording == recording) return;
    awaitPrepared();
    const auto text = Files::read(recording);
    const std::size_t count = text ? countOf(std::string(asText(*text))) : 0;
    // One core is left to this process: 8 cores and 100 pipelines give 7 workers, 3 pipelines give
    // 3. An unknown number of cores is reported as 0 and gives one worker; an unreadable recording
    // gives none.
    const std::size_t wanted =
        std::min<std::size_t>({std::max(std::thread::hardware_concurrency(), 2u) - 1, MOST_WORKERS, count});
    std::error_code unknown;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", unknown);
    std::array<int, 2> queue{};
    // At 4 bytes each, 1024 numbers fit; a longer recording is not prepared at all. `pipe2` comes
    // last, so that no other reason to return leaves a pipe open.
    if (wanted == 0 || unknown || count * sizeof(Entry) > QUEUE_ROOM || pipe2(queue.data(), O_CLOEXEC) != 0)
        return;

    // Whichever worker is free takes the next pipeline, so that none stands idle while others work.
    for (Entry index = 0; index < count; ++index) {
        if (write(queue[1], &index, sizeof index) != sizeof index) break;
    }
    // With no writer left, reading the emptied pipe returns 0, which ends a worker's loop.
    close(queue[1]);
    // The flag belongs to the open pipe and not to one descriptor, so it holds for the workers'
    // standard input too.
    fcntl(queue[0], F_SETFL, O_NONBLOCK);
    workers().queue = queue[0];
    workers().recording = recording;

    // A process each, since the driver compiles for one thread of a process at a time.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicate does not inherit `O_CLOEXEC`, so it survives the start of the program while
    // the original closes.
    posix_spawn_file_actions_adddup2(&actions, queue[0], STDIN_FILENO);
    // All words must be in place before their pointers are taken, since a growing vector moves its
    // strings.
    std::vector<std::string> words{program.string(), std::string(PREPARING_FLAG), recording.string()};
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    for (std::size_t worker = 0; worker < wanted; ++worker) {
        pid_t process = 0;
        // If a start fails, the workers that did start share the whole queue.
        if (posix_spawn(&process, arguments[0], &actions, nullptr, arguments.data(), environ) == 0)
            workers().processes.push_back(process);
    }
    posix_spawn_file_actions_destroy(&actions);
}

void awaitPrepared() {
    using namespace std::chrono;
    // Closing this process's end of the queue takes nothing from the workers, which read through
    // their own duplicates.
    Workers& running = workers();
    // Together they finish sooner than this process would alone.
    if (running.queue >= 0) close(std::exchange(running.queue, -1));
    // One deadline for all of them together, not one for each.
    const auto deadline = steady_clock::now() + LONGEST_WAIT;
    for (const pid_t worker : running.processes) {
        // A worker that hangs in the driver is let go, and what it would have prepared is compiled here.
        while (waitpid(worker, nullptr, WNOHANG) == 0) {
            if (steady_clock::now() > deadline) {
                kill(worker, SIGKILL);
                // Waits once more, since a killed child remains as a zombie until it is collected.
                waitpid(worker, nullptr, 0);
                break;
            }
            std::this_thread::sleep_for(POLL_INTERVAL);
        }
    }
    // Once this is empty, the same recording can be prepared again.
    running.processes.clear();
}

bool prepareQueued(const std::filesystem::path& recording, int queue) {
    try {
        const auto text = Files::read(recording);
        if (!text) return false;
        const std::shared_ptr<Work> work = workOf(std::string(asText(*text)));
        require();
        {
            Targets targets;
            // Each read takes a number out of the queue for good. If drawing it throws, this
            // worker stops, and the others go on with the numbers that are left.
            for (Entry index = 0; read(queue, &index, sizeof index) == sizeof index;) {
                if (index < work->pipelines.size())
                    drawAlike(work->pipelines[index], work->programs, targets);
            }
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace tambrel::Gpu::Pipelines
