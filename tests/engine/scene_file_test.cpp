/*
 * Builds small binary glTF files in memory, from a JSON text and a matching buffer, and feeds them
 * to SceneFile. One test checks what a sound file becomes in a scene. The other spoils one value
 * of the same JSON per case and expects the build to throw with a fitting message. The byte
 * offsets in the JSON and the layout of the buffer must change together.
 */
#include "engine/scene/scene_file.h"

#include <gmock/gmock.h>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace tambrel {
namespace {

// One triangle, whose blend shape moves its first corner along the file's x. The kit writes no blend shapes.
constexpr std::string_view FLAG = R"({
    "asset": {"version": "2.0"},
    "scenes": [{"nodes": [0]}],
    "nodes": [{"name": "flag", "mesh": 0}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "targets": [{"POSITION": 1}], "indices": 2}]}],
    "accessors": [{"bufferView": 0, "byteOffset": 0, "componentType": 5126, "type": "VEC3", "count": 3},
                  {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "type": "VEC3", "count": 3},
                  {"bufferView": 0, "byteOffset": 72, "componentType": 5125, "type": "SCALAR", "count": 3}],
    "bufferViews": [{"buffer": 0, "byteLength": 84}],
    "buffers": [{"byteLength": 84}]
})";

// 36 bytes of positions, 36 of offsets and 12 of indices make the 84 that the JSON names.
constexpr struct {
    float positions[9]{1, 0, 0, 0, 1, 0, 0, 0, 1};
    float offsets[9]{4};
    std::uint32_t indices[3]{0, 1, 2};
} FLAG_BUFFER;

std::string bytesOf(const auto& value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

std::string flagFile(std::string json) {
    const auto word = [](std::size_t number) { return bytesOf(static_cast<std::uint32_t>(number)); };
    // Chunks are aligned to four bytes and JSON is padded with spaces, so 13 bytes become 16.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const std::string chunks =
        word(json.size()) + "JSON" + json + word(sizeof FLAG_BUFFER) + "BIN" + '\0' + bytesOf(FLAG_BUFFER);
    return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

TEST(SceneFile, AMeshWithABlendShapeArrivesSkinnedAndBendsTheMirroredWay) {
    Scene scene;
    SceneFile(asBytes(flagFile(std::string(FLAG)))).build(scene, {});

    auto* renderer = scene.find("flag")->get<SkinnedMeshRenderer>();
    ASSERT_TRUE(renderer);
    // The file's x is negated and the bounds allow for the full shape: -(1 + 4). At weight 50 half
    // the offset counts: -(1 + 2).
    EXPECT_EQ(renderer->mesh->bounds.min.x, -5);
    renderer->setBlendShapeWeight(0, 50);
    EXPECT_EQ(renderer->shapedMesh()->vertices[0].position, Vec3(-3, 0, 0));
    EXPECT_EQ(renderer->shapedMesh()->vertices[1].position, UP);
}

TEST(SceneFile, RefusesWhatWouldLeadOutsideItsData) {
    // An accessor at 60 would end at 96 of 84 bytes. Indices read at 0 are the bits of floats, and
    // those of 1.0f are far above the last vertex.
    const std::array<std::string_view, 3> faults[]{
        {R"("byteOffset": 36)", R"("byteOffset": 60)", "runs past its buffer"},
        {R"("byteOffset": 72)", R"("byteOffset": 0)", "a triangle has no vertex"},
        {R"("VEC3", "count": 3)", R"("VEC3", "count": 4)", "differ in length"},
        {R"("mesh": 0)", R"("mesh": 1)", "an index leads nowhere"},
        {R"("mesh": 0)", R"("children": [0])", "do not form a tree"},
    };
    for (const auto& [sound, faulty, complaint] : faults) {
        std::string json(FLAG);
        // Only the first match changes, so the count of 4 reaches the positions and not the blend
        // shape.
        json.replace(json.find(sound), sound.size(), faulty);
        Scene scene;
        EXPECT_THAT([&] { SceneFile(asBytes(flagFile(json))).build(scene, {}); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(std::string(complaint))));
    }
}

}  // namespace
}  // namespace tambrel
