/*
 * Puts meshes on the device and issues their indexed draws. The first draw or wireframe request
 * uploads a mesh's vertices and builds its wireframes, which are then reused until the context
 * goes; indices are streamed separately, so a caller can draw just the triangles it has kept.
 * Loose triangles share one set of buffers per context, filled first and then drawn in ranges.
 * Each draw adds to a total for the process and to a count per context that decides when to flush.
 */
#include "engine/render/gpu/gpu_mesh.h"

#include <GLES3/gl3.h>

#include "engine/render/gpu/frustum.h"
#include "engine/render/gpu/pipelines.h"
#include "engine/render/gpu/program.h"

namespace tambrel::Gpu {
namespace {

/// A software rasteriser's threads stand idle until they are handed the triangles so far.
constexpr int TRIANGLES_A_FLUSH = 6000;

// A type of its own, because perContext finds its object by type. The count starts again at zero
// with a new context.
struct Unflushed {
    int triangles = 0;
};

constexpr Shader SILHOUETTE{R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uToClip;
void main() { gl_Position = uToClip * vec4(aPosition, 1.0); })",
                            R"(
uniform vec4 uColor;
out vec4 result;
void main() { result = uColor; })"};

void setMeshAttributes() {
    setAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
    setAttribute(1, 3, sizeof(Vertex), offsetof(Vertex, normal));
    setAttribute(2, 4, sizeof(Vertex), offsetof(Vertex, color));
    setAttribute(3, 2, sizeof(Vertex), offsetof(Vertex, uv));
}

struct LooseTriangles {
    Name array{Name::Kind::VertexArray};
    Name vertices{Name::Kind::Buffer};
    Name indices{Name::Kind::Buffer};

    // The vertex array remembers the index buffer bound here, so later uploads and draws need only
    // bind the array.
    LooseTriangles() {
        glBindVertexArray(array);
        glBindBuffer(GL_ARRAY_BUFFER, vertices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
        setMeshAttributes();
    }
};

std::uint64_t drawnTriangles = 0;

void countDrawn(std::size_t triangles) {
    drawnTriangles += triangles;
    int& unflushed = perContext<Unflushed>().triangles;
    unflushed += static_cast<int>(triangles);
    if (unflushed < TRIANGLES_A_FLUSH) return;
    // Starts from zero, not from the excess: 5000 triangles and then 1500 make 6500, which flushes
    // and leaves 0.
    unflushed = 0;
    glFlush();
}

const GpuMesh& upload(const Mesh& mesh) {
    // The array's name turns to 0 when its context goes, so a mesh from an earlier context is
    // uploaded afresh. While it holds, changes to the mesh's vertices are not picked up.
    if (mesh.gpu && mesh.gpu->array) return *mesh.gpu;

    mesh.gpu = std::make_shared<GpuMesh>(
        GpuMesh{Name{Name::Kind::VertexArray}, Name{Name::Kind::Buffer}, Name{Name::Kind::Buffer}});
    glBindVertexArray(mesh.gpu->array);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.gpu->vertices);
    glBufferData(GL_ARRAY_BUFFER, std::span{mesh.vertices}.size_bytes(), mesh.vertices.data(),
                 GL_STATIC_DRAW);
    setMeshAttributes();
    // One for each sub-mesh in the same order, as wireframeOf looks them up by the sub-mesh's
    // index.
    for (const SubMesh& subMesh : mesh.subMeshes) mesh.gpu->wireframes.emplace_back(mesh, subMesh);
    return *mesh.gpu;
}

}  // namespace

std::uint64_t trianglesDrawnSoFar() {
    return drawnTriangles;
}

Faces visibleFaces(const Mat4& toWorld, bool doubleSided) {
    if (doubleSided) return Faces::Both;
    // A scale of (-1, 1, 1) has determinant -1: it reverses the winding, so the other side is
    // drawn.
    return glm::determinant(glm::mat3{toWorld}) < 0 ? Faces::Counterclockwise : Faces::Clockwise;
}

const Wireframe& wireframeOf(const Mesh& mesh, std::size_t subMesh) {
    return upload(mesh).wireframes[subMesh];
}

void uploadIndices(const Name& buffer, std::span<const std::uint32_t> indices) {
    // The buffer would otherwise join the bound vertex array.
    glBindVertexArray(0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
}

void drawTriangles(const Mesh& mesh, std::span<const std::uint32_t> indices) {
    const GpuMesh& gpu = upload(mesh);
    uploadIndices(gpu.indices, indices);
    drawTriangles(mesh, {gpu.indices, 0, indices.size()});
}

void drawTriangles(const Mesh& mesh, const DeviceIndices& indices) {
    glBindVertexArray(upload(mesh).array);
    // This binding belongs to the mesh's vertex array and may still be that of an earlier draw, so
    // it is set each time.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.buffer);
    Pipelines::noteDraw(Pipelines::Vertices::Mesh);
    // The offset is in bytes: starting at index 300 means 1200.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(indices.first * sizeof(std::uint32_t)));
    countDrawn(indices.count / 3);
}

void uploadLooseTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
    const LooseTriangles& loose = perContext<LooseTriangles>();
    glBindVertexArray(loose.array);
    glBindBuffer(GL_ARRAY_BUFFER, loose.vertices);
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
}

void drawLooseTriangles(std::size_t first, std::size_t count) {
    glBindVertexArray(perContext<LooseTriangles>().array);
    Pipelines::noteDraw(Pipelines::Vertices::Mesh);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
    countDrawn(count / 3);
}

std::size_t drawSilhouette(const Mesh& mesh, std::size_t subMesh, const Mat4& toClip, Faces faces,
                           Vec4 color) {
    if (!Frustum{toClip}.touches(mesh.bounds)) return 0;
    static Sieve sieve;
    // The sieve works for the raster of the bound target, so the target must be bound before this
    // call.
    sieve.begin(boundRaster());
    const std::size_t batch = sieve.add(wireframeOf(mesh, subMesh), toClip, faces, false);
    sieve.sift();
    const auto triangles = sieve.survivors(batch);
    if (triangles.empty()) return 0;

    setState({.depth = Depth::TestAndWrite, .faces = faces});
    Program& program = Program::use(SILHOUETTE);
    program.set("uToClip", toClip);
    program.set("uColor", color);
    drawTriangles(mesh, triangles);
    return triangles.size() / 3;
}

}  // namespace tambrel::Gpu
