#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/gpu/device.h"

namespace tambrel::Gpu {

/// What a software driver compiles a draw's code for: the program, and the state, target and textures around
/// it. The first draw of each makes the driver compile, which for a scene's first picture takes most of a
/// second; the driver keeps what it compiled on disk, for any context of the machine.
namespace Pipelines {

enum class Target { Screen, Picture, PictureWithDepth, Multisampled, Depth };
enum class Vertices { None, Mesh, Flat };

/// A texture as a draw samples it.
struct Sampled {
    int unit = 0;
    Vec2i size{1, 1};
    bool mipmapped = false;
    bool smooth = true;
    bool repeats = false;
    /// A depth map, compared with.
    bool shadow = false;
    /// Its bytes blue first, as a texture that is drawn into has them.
    bool inScreenOrder = false;
};

// What the draws so far have set, which `noteDraw` takes down. Main thread only.

void noteState(const DrawState& state);
void noteTarget(Target target);
void noteTexture(const Sampled& texture);
/// The current program is one of `Program`'s; `vertex` and `fragment` are its whole sources, which must
/// last until the next call or `forgetProgram`.
void noteProgram(unsigned program, const std::string& vertex, const std::string& fragment);
/// For when the programs go with their context.
void forgetProgram();
void noteDraw(Vertices vertices);

/// From now on every new pipeline of a draw is kept, until `stopRecording` returns them as text.
void startRecording();
std::string stopRecording();

/// The first word of a program's arguments that makes it a worker of `prepareInBackground`.
inline constexpr std::string_view PREPARING_FLAG = "--prepare-pipelines";

/// Draws each pipeline of the recording once, out of sight, in worker processes of this same program, so
/// that the driver has compiled them when this process first draws with them. The program must answer
/// `PREPARING_FLAG` and the recording's path with `prepareQueued` of its standard input. A recording that
/// cannot be read prepares nothing, and so does one whose workers are still at work.
void prepareInBackground(const std::filesystem::path& recording);
/// Returns once the workers are done, or after some seconds at most.
void awaitPrepared();
/// The pipelines in the text, or none if it cannot be read.
std::size_t countOf(const std::string& recorded);
/// A worker's work: the pipelines of the recording whose numbers it reads from `queue`, in a headless
/// context, until the queue is empty. False if the recording cannot be read or drawing fails. The driver may
/// still be writing its cache; `closeHeadless` waits for that.
bool prepareQueued(const std::filesystem::path& recording, int queue);

}  // namespace Pipelines
}  // namespace tambrel::Gpu
