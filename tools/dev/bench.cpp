/*
 * Measures how fast scenes draw, load and launch and how much memory they take, and prints the
 * results as tables. bench starts one child process for each scene and splits what it prints into
 * a row shown at once and a memory row held back until the first table is complete. printFiguresOf
 * prints such a pair of rows, and its order counts: the undrawn figures come before anything sets
 * up the graphics driver, then Low, Medium and at last a load. paceOf supplies the frame figures
 * both there and in listTriangles, which stays in its own process and credits triangles to the
 * things that drew them. Launch times come last, since they change the environment that later
 * children inherit.
 */
#include "dev/bench.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <set>
#include <thread>
#include <vector>

#include "app/game.h"
#include "dev/memory_account.h"
#include "dev/play.h"
#include "dev/session.h"
#include "engine/render/gpu/gpu_mesh.h"
#include "engine/render/gpu/pipelines.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"

namespace tambrel::dev {
namespace {

// Also the number of steps in one turn of the camera: 360 / 120 makes 3 degrees a frame.
constexpr int DRAWN_FRAMES = 120;
constexpr int UNDRAWN_FRAMES = 1200;
/// Launches whose median is taken, for each state of the driver's cache.
constexpr int LAUNCHES = 11;
// Twelve columns, whose widths must stay equal to those of ACCOUNT_ROW. It serves for two lines,
// the groups and the columns under them, so every field is text.
constexpr const char* ACCOUNT_HEADING = "%-6s %6s %7s %7s | %7s %6s %6s | %9s %6s | %6s %6s %6s\n";
constexpr const char* ACCOUNT_ROW =
    "%-6s %6.0f %7.0f %7.0f | %7.0f %6.0f %6.1f | %9.0f %6.0f | %6.0f %6.0f %6.0f\n";

// Elapsed time, waiting included, by a clock that never jumps when the system's time is set.
double millisecondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The pointers lead into the caller's strings, so the words must outlive the result and not change
// after it is made. The null at the end is what posix_spawn needs to find the end of the list.
std::vector<char*> argumentsOf(std::vector<std::string>& words) {
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    return arguments;
}

// Goes by the running executable and not by the working directory, so the tool may be started from
// anywhere.
std::string besideThis(const std::string& program) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
}

void awaitSuccess(pid_t child, const std::string& program) {
    int status = 0;
    // The raw status is 0 only for a normal exit with code 0; another exit code or death by a
    // signal both give something else.
    if (waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error("a measurement with " + program + " failed");
}

// Runs a program that lies beside this one.
void run(const std::string& program, std::vector<std::string> words) {
    // Must come before argumentsOf, because an insertion moves the strings that its pointers lead
    // to. The path serves both as the file to start and as the child's argument 0.
    words.insert(words.begin(), besideThis(program));
    const std::vector<char*> arguments = argumentsOf(words);
    // The child writes to the same output, so text still in our buffer would otherwise appear
    // after the child's.
    std::fflush(stdout);
    pid_t child = 0;
    // The error comes back as the result itself, not through errno. Handing on environ is what
    // lets the folders and drivers set with setenv reach the launched game.
    if (posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0)
        throw std::runtime_error("there is no " + program);
    awaitSuccess(child, program);
}

// The same, and what it printed.
std::string runAndRead(const std::string& program, std::vector<std::string> words) {
    words.insert(words.begin(), besideThis(program));
    const std::vector<char*> arguments = argumentsOf(words);
    std::array<int, 2> pipe{};
    // Both ends close themselves when the child's program starts. It keeps just the copy that the
    // dup2 action makes as its standard output, which does not inherit the flag.
    if (pipe2(pipe.data(), O_CLOEXEC) != 0) throw std::runtime_error("no pipe for " + program);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Reading ends only when no write end is open any more; with ours still open the loop below
    // would wait forever.
    close(pipe[1]);
    std::string output;
    std::array<char, 4096> chunk{};
    // Reads to the end before waiting for the child, since a child that had filled the pipe would
    // block and never exit. After a failed spawn nothing is read.
    for (ssize_t size = 0; spawned == 0 && (size = read(pipe[0], chunk.data(), chunk.size())) > 0;)
        output.append(chunk.data(), static_cast<std::size_t>(size));
    close(pipe[0]);
    // Thrown only here, once both ends of the pipe and the actions have been released.
    if (spawned != 0) throw std::runtime_error("there is no " + program);
    awaitSuccess(child, program);
    return output;
}

/// The scene of a row: a level, or the boot with the hub held back behind it.
struct Measured {
    int levelId = LevelOrder::MENU_LEVEL_ID;
    bool isBoot = false;
};

// The number must fill the whole name: "12" gives level 12, while "12a" and an empty name give
// nothing. Whether there is a level with that id is not checked here.
std::optional<Measured> measuredOf(std::string_view scene) {
    if (scene == BOOT_SCENE) return Measured{.isBoot = true};
    int id = 0;
    const auto [end, error] = std::from_chars(scene.data(), scene.data() + scene.size(), id);
    if (error != std::errc{} || end != scene.data() + scene.size()) return std::nullopt;
    return Measured{.levelId = id};
}

// The window takes the size that the options have anyway, so figures with and without a window are
// for the same number of pixels asked for.
SessionOptions optionsFor(Measured scene, GraphicsQualityLevel quality = GraphicsQualityLevel::Medium,
                          bool inWindow = false) {
    SessionOptions options{.levelId = scene.levelId, .quality = quality, .staysInBoot = scene.isBoot};
    if (inWindow) options.window = {.title = "Tambrel", .size = options.size, .uncapped = true};
    return options;
}

// One call has to stand for one frame in both modes, as the averages divide by the number of
// calls. The draw is therefore asked for here only without a window.
void stepAndDraw(Session& session) {
    session.step();
    if (!session.options().window) session.runtime().draw();
}

// Each figure is an average over DRAWN_FRAMES frames.
struct Pace {
    double framesPerSecond;
    /// A frame's work on all cores, which other programs disturb far less than they do the rate.
    double processorMilliseconds;
    /// A frame's triangles handed to the driver, in thousands: the drawing thread's cost, which nothing else
    /// disturbs.
    double thousandsOfTriangles;
};

// Over one turn round the model. The boot has none, and its frames are taken as they come, once the
// workers that prepare the hub's drawing in a window have left the cores to it.
Pace paceOf(Session& session) {
    const bool isBoot = session.options().staysInBoot;
    session.settle();
    if (isBoot) Gpu::Pipelines::awaitPrepared();
    // One frame goes by before the counters are read, so that what only a first frame has to do
    // stays out of the averages.
    stepAndDraw(session);
    const std::uint64_t trianglesBefore = Gpu::trianglesDrawnSoFar();
    // Processor time of all the process's threads together, so it can exceed the elapsed time
    // measured beside it.
    const std::clock_t before = std::clock();
    const double time = millisecondsOf([&] {
        for (int frame = 0; frame < DRAWN_FRAMES; ++frame) {
            if (!isBoot) session.level().normalCameraAngleTarget += 2 * PI / DRAWN_FRAMES;
            stepAndDraw(session);
        }
    });
    const double processorSeconds = static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
    const auto triangles = static_cast<double>(Gpu::trianglesDrawnSoFar() - trianglesBefore);
    // For example, 120 frames in 2000 ms, with 3 s of processor time and 3,600,000 triangles, give
    // 60 frames a second, 25 ms and 30 thousand triangles.
    return {1000 * DRAWN_FRAMES / time, 1000 * processorSeconds / DRAWN_FRAMES,
            triangles / DRAWN_FRAMES / 1000};
}

// The session ends with this call, so it is gone before the caller opens another.
Pace paceOf(const SessionOptions& options) {
    Session session(options);
    session.start([](PlayerSave& save) { save.progress.finishedTutorial = true; });
    return paceOf(session);
}

// Goes by capacity and not size, because reserved room takes up the heap as well.
double meshMebibytes(Scene& scene) {
    std::set<const Mesh*> counted;
    std::size_t bytes = 0;
    for (const MeshRenderer* renderer : scene.all<MeshRenderer>()) {
        const Mesh* mesh = renderer->mesh.get();
        // A mesh shared by several renderers counts once: insert reports false for a pointer it
        // already holds.
        if (!mesh || !counted.insert(mesh).second) continue;
        bytes += mesh->vertices.capacity() * sizeof(Vertex) +
                 mesh->indices.capacity() * sizeof(std::uint32_t) +
                 mesh->subMeshes.capacity() * sizeof(SubMesh);
        for (const BlendShape& shape : mesh->blendShapes)
            bytes += (shape.positions.capacity() + shape.normals.capacity()) * sizeof(Vec3);
    }
    return static_cast<double>(bytes) / (1 << 20);
}

struct Undrawn {
    double milliseconds = 0;
    /// What the heap holds of ours, and of that the meshes, in MiB.
    double ourHeap = 0;
    double meshes = 0;
};

// First in its process: never drawn, so that the graphics driver has not yet been set up, and all that the
// heap holds is ours.
Undrawn undrawn(Measured scene) {
    Session session(optionsFor(scene));
    session.start();
    session.settle();
    Undrawn figures{.ourHeap = heap().inUse, .meshes = meshMebibytes(*Scenes::current())};
    // Driver files in memory would mean that the heap figure just read may include the driver's
    // own blocks, and the later split between ours and the driver's would be wrong.
    if (residence().driverFiles > 0) throw std::runtime_error("the driver was set up before its time");
    // Steps the runtime directly and never asks for a draw. 1200 steps in 240 ms would give 0.2
    // ms, the target in the table.
    figures.milliseconds = millisecondsOf([&] {
                               for (int frame = 0; frame < UNDRAWN_FRAMES; ++frame) session.runtime().step();
                           }) /
                           UNDRAWN_FRAMES;
    return figures;
}

// From the request to the new scene's first picture, which replaces the same scene.
double loadMilliseconds(Session& session) {
    return millisecondsOf([&] {
        if (session.options().staysInBoot) {
            Scenes::load(FIRST_SCENE);
        } else {
            Level::loadLevel(session.options().levelId);
        }
        // Comes between the request and the frame, so that the picture timed is the new scene's
        // and not one more of the old.
        Scenes::endFrame();
        stepAndDraw(session);
    });
}

// A launch leaves its workers behind, which would weigh on the next.
double launchMilliseconds(const std::string& flag) {
    const double time = millisecondsOf([&] { run("tambrel", {flag}); });
    // Outside the timed part. It waits until no child is left, which includes orphaned workers
    // only because bench has made this process their subreaper.
    while (waitpid(-1, nullptr, 0) > 0) {
    }
    return time;
}

// Over the last minute, for how far the figures may be trusted.
std::string machineLoad() {
    // The file's first number is the one-minute mean. If it cannot be read, 0.0 is printed.
    double load = 0;
    std::ifstream("/proc/loadavg") >> load;
    char text[64];
    std::snprintf(text, sizeof text, "load %.1f on %u cores", load, std::thread::hardware_concurrency());
    return text;
}

// Takes a copy, since sorting reorders it, and needs at least one value. Eleven values give index
// 5, the sixth; an even number gives the upper of the middle two.
double medianOf(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// A new player's, without a save: with the driver's cache of shaders empty, as at the first launch, and
// as the launch before has filled it.
void printHubLaunchTimes() {
    std::vector<double> cold;
    std::vector<double> warm;
    for (int launch = 0; launch < LAUNCHES; ++launch) {
        // One cache folder for each round, shared by its two launches: the first finds it empty
        // and fills it for the second, so cold must come before warm.
        const ScratchFolders cache;
        setenv("MESA_SHADER_CACHE_DIR", cache.root().c_str(), 1);
        for (std::vector<double>* times : {&cold, &warm}) {
            // A new folder for each launch, or the warm one would find what the cold one saved and
            // no longer be a new player's.
            const ScratchFolders player;
            for (const char* folder : {"XDG_DATA_HOME", "XDG_CONFIG_HOME"})
                setenv(folder, player.root().c_str(), 1);
            times->push_back(launchMilliseconds("--until-loaded"));
        }
    }
    std::printf(
        "launch to the hub's first picture in a window: %.0f ms with an empty cache of shaders, %.0f ms with"
        " a full one (medians of %d, %s, target 500)\n",
        medianOf(cold), medianOf(warm), LAUNCHES, machineLoad().c_str());
}

// The first launch finds the driver's cache of shaders empty.
void printLaunchTimes(bool inWindow) {
    // These settings stay in this process's environment and pass to every child started later,
    // which is why bench calls this after the scenes are measured.
    const ScratchFolders scratch;
    for (const char* folder : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "MESA_SHADER_CACHE_DIR"})
        setenv(folder, scratch.root().c_str(), 1);
    if (!inWindow) setenv("SDL_VIDEODRIVER", "offscreen", 1);

    const auto launch = [] { return launchMilliseconds("--one-frame"); };
    // Kept in a variable, as the order in which a call's arguments are evaluated is not fixed and
    // two launches inside printf could change places.
    const double first = launch();
    std::printf("launch to the boot's first frame: %.0f ms the first time, then %.0f ms\n", first, launch());
    // Without a window no picture is shown.
    if (inWindow) printHubLaunchTimes();
}

}  // namespace

// The ids are written as plain decimal numbers, the form that measuredOf reads back.
std::vector<std::string> everyScene() {
    std::vector<std::string> scenes{std::string(BOOT_SCENE)};
    for (const int id : playableLevels()) scenes.push_back(std::to_string(id));
    return scenes;
}

bool isSceneName(std::string_view scene) {
    return measuredOf(scene).has_value();
}

void bench(const std::vector<std::string>& scenes, bool inWindow) {
    // So that the workers of a launch, whose parent ends first, can be waited for.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    // The widths must match the first row that printFiguresOf prints, as these lines are its
    // heading.
    constexpr const char* HEADING = "%-6s %9s %7s %7s %11s %7s %7s %11s %9s %9s\n";
    std::printf(HEADING, "level", "Low fps", "CPU ms", "k tris", "Medium fps", "CPU ms", "k tris",
                "undrawn ms", "load ms", "peak MiB");
    std::printf(HEADING, "target", "90", "", "", "45", "", "", "0.2", "300", "220");
    std::vector<std::string> accounts;
    // A process for each scene, because the peak of memory and the driver's first set-up belong to
    // a process: a second scene in the same one would inherit both.
    for (const std::string& scene : scenes) {
        std::vector<std::string> words{"bench", "--figures-of", scene};
        if (inWindow) words.push_back("--window");
        const std::string figures = runAndRead("tambrel-dev", words);
        // Just behind the first line break: for "ab\ncd\n" it is 3, so "ab" with its break is
        // printed now and "cd" is kept for the second table.
        const auto split = figures.find('\n') + 1;
        std::printf("%s", figures.substr(0, split).c_str());
        // Shows each row as soon as it is measured, even when the output goes to a file or pipe.
        std::fflush(stdout);
        accounts.push_back(figures.substr(split));
    }

    std::printf(
        "\nWhere the peak goes, in MiB: how much the last load raised it, and all in RAM at rest at Medium. "
        "Ours\n"
        "are the program and its libraries, and what the heap held before the driver was first set up, the\n"
        "meshes among it; the driver's are its libraries (its shader compiler among them) and what the heap\n"
        "has gained since. Beside the heap lie threads' stacks and code compiled at run time, the pictures\n"
        "shared with the display, and freed blocks that the heap keeps.\n");
    // The empty fields hold the columns' places, so that "ours" stands over the program, "driver"
    // over its libraries and "others" over the stacks.
    std::printf(ACCOUNT_HEADING, "", "", "", "", "ours", "", "", "driver", "", "others", "", "");
    std::printf(ACCOUNT_HEADING, "level", "peak", "by load", "at rest", "program", "heap", "meshes",
                "libraries", "heap", "stacks", "window", "kept");
    for (const std::string& account : accounts) std::printf("%s", account.c_str());
    if (std::ranges::find(scenes, BOOT_SCENE) != scenes.end()) {
        std::printf(
            "\nThe boot has no model to turn round, and no quality of its own: its frames are those of the "
            "title and\n"
            "bar as they stand, once the hub is read behind it and held back, and its load is that of the "
            "boot\n"
            "again. Its peak and memory hold the hub's file, read and waiting; it has no meshes.\n");
    }
    printLaunchTimes(inWindow);
}

// Every name must be one that isSceneName accepts, as the result of measuredOf is used without a
// check.
void listTriangles(const std::vector<std::string>& scenes) {
    constexpr std::size_t LISTED = 25;
    for (const std::string& name : scenes) {
        Session session(optionsFor(*measuredOf(name), GraphicsQualityLevel::Low));
        session.start([](PlayerSave& save) { save.progress.finishedTutorial = true; });
        struct Share {
            std::string object;
            std::size_t ownTriangles = 0;
            double drawn = 0;
        };
        std::map<const MeshRenderer*, Share> shares;
        // Set before paceOf so that its draws are reported, and called for each of them with the
        // triangles it handed over.
        Gpu::noteDrawnBy = [&](const MeshRenderer& renderer, std::size_t triangles) {
            Share& share = shares[&renderer];
            // An empty path marks an entry that the map has just made, so path and size are looked
            // up once and not at every draw.
            if (share.object.empty()) {
                share.object = renderer.object()->path();
                share.ownTriangles = renderer.mesh->indices.size() / 3;
            }
            // Averaged while adding up: a draw of 600 triangles adds 5, its 120th part. A thing
            // drawn several times a frame can thus exceed its own number.
            share.drawn += static_cast<double>(triangles) / DRAWN_FRAMES;
        };
        const Pace pace = paceOf(session);
        // The callback refers to shares, which ends with this turn of the loop, so it must not
        // stay set.
        Gpu::noteDrawnBy = nullptr;

        std::vector<Share> listed;
        for (auto& [renderer, share] : shares) listed.push_back(std::move(share));
        std::ranges::sort(listed, std::greater{}, &Share::drawn);
        std::printf("%s at Low: %.1f thousand triangles a frame to the driver, over %zu things\n",
                    name.c_str(), pace.thousandsOfTriangles, listed.size());
        std::printf("%8s %8s  %s\n", "a frame", "its own", "thing");
        // Lists the 25 largest at most, while the line above counts all that drew.
        for (std::size_t i = 0; i < std::min(LISTED, listed.size()); ++i)
            std::printf("%8.0f %8zu  %s\n", listed[i].drawn, listed[i].ownTriangles,
                        listed[i].object.c_str());
    }
}

void printFiguresOf(std::string_view name, bool inWindow) {
    const std::optional<Measured> scene = measuredOf(name);
    if (!scene) throw std::runtime_error("not boot nor a level's id: " + std::string(name));
    // Must stay first: undrawn throws if the driver is already there, and every drawing below
    // would set it up.
    const Undrawn undrawnFigures = undrawn(*scene);
    const Pace low = paceOf(optionsFor(*scene, GraphicsQualityLevel::Low, inWindow));

    // Held here rather than inside paceOf, because the memory at rest and the load that follows
    // need the same session still open.
    Session session(optionsFor(*scene, GraphicsQualityLevel::Medium, inWindow));
    session.start([](PlayerSave& save) { save.progress.finishedTutorial = true; });
    const Pace medium = paceOf(session);
    // Read together and before the load, so that the differences below compare one and the same
    // moment.
    const Residence atRest = residence();
    const Heap heapAtRest = heap();
    // A peak never falls, so the difference shows only what the load added above all before it:
    // 180 and then 205 MiB give 25, and a load that stays below the old peak gives 0.
    const double peakBeforeLoad = peakMebibytes();
    const double load = loadMilliseconds(session);
    const double peak = peakMebibytes();
    const std::string label(name);
    std::printf("%-6s %9.1f %7.0f %7.1f %11.1f %7.0f %7.1f %11.3f %9.0f %9.0f\n", label.c_str(),
                low.framesPerSecond, low.processorMilliseconds, low.thousandsOfTriangles,
                medium.framesPerSecond, medium.processorMilliseconds, medium.thousandsOfTriangles,
                undrawnFigures.milliseconds, load, peak);
    // Splits the anonymous memory without counting any twice. With 120 MiB of it, 90 held by the
    // heap, 80 in use and 50 ours, the driver's heap is 30, the stacks 30 and the kept blocks 10,
    // which with our 50 make 120 again. The meshes are a part of ours and not to be added.
    std::printf(ACCOUNT_ROW, label.c_str(), peak, peak - peakBeforeLoad, atRest.total(), atRest.otherFiles,
                undrawnFigures.ourHeap, undrawnFigures.meshes, atRest.driverFiles,
                heapAtRest.inUse - undrawnFigures.ourHeap, atRest.anonymous - heapAtRest.held, atRest.shared,
                heapAtRest.held - heapAtRest.inUse);
}

}  // namespace tambrel::dev
