#include "dev/bench.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "dev/session.h"
#include "engine/scene/scenes.h"

namespace tambrel::dev {
namespace {

constexpr int DRAWN_FRAMES = 90;
constexpr int UNDRAWN_FRAMES = 1200;

// The same in every process.
double nowInMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double millisecondsOf(const auto& work) {
    const double start = nowInMilliseconds();
    work();
    return nowInMilliseconds() - start;
}

void runSelf(std::vector<std::string> words) {
    words.insert(words.begin(), std::filesystem::read_symlink("/proc/self/exe"));
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    std::fflush(stdout);
    pid_t child = 0;
    int status = 0;
    if (posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error("a measurement failed");
}

// Over one turn round the model.
double framesPerSecond(Session& session) {
    session.settle();
    session.runtime().screenshot();
    const double time = millisecondsOf([&] {
        for (int frame = 0; frame < DRAWN_FRAMES; ++frame) {
            session.level().normalCameraAngleTarget += 2 * PI / DRAWN_FRAMES;
            session.step();
            session.runtime().draw();
        }
    });
    return 1000 * DRAWN_FRAMES / time;
}

double peakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

void bench(const std::vector<int>& levelIds) {
    constexpr const char* HEADING = "%-6s %9s %11s %11s %9s %9s\n";
    std::printf(HEADING, "level", "Low fps", "Medium fps", "undrawn ms", "load ms", "peak MiB");
    std::printf(HEADING, "target", "60", "30", "0.2", "300", "250");
    for (int id : levelIds) runSelf({"bench", "--figures-of", std::to_string(id)});

    runSelf({"bench", "--launched-at", std::to_string(nowInMilliseconds())});
}

void printFiguresOf(int levelId) {
    double low = 0;
    {
        Session session({.levelId = levelId, .quality = GraphicsQualityLevel::Low});
        session.start();
        low = framesPerSecond(session);
    }
    Session session({.levelId = levelId});
    session.start();
    const double medium = framesPerSecond(session);
    const double undrawn = millisecondsOf([&] {
        for (int frame = 0; frame < UNDRAWN_FRAMES; ++frame) session.runtime().step();
    });
    // From the request to the new scene's first picture.
    const double load = millisecondsOf([&] {
        Level::loadLevel(levelId);
        Scenes::endFrame();
        session.step();
        session.runtime().draw();
    });
    std::printf("%-6d %9.1f %11.1f %11.3f %9.0f %9.0f\n", levelId, low, medium, undrawn / UNDRAWN_FRAMES,
                load, peakMebibytes());
}

void printLaunchTime(double launchedAt) {
    Session session({.levelId = LevelOrder::MENU_LEVEL_ID});
    session.start();
    session.runtime().draw();
    std::printf("launch to first frame: %.0f ms (target 500)\n", nowInMilliseconds() - launchedAt);
}

}  // namespace tambrel::dev
