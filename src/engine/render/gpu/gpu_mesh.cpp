#include "engine/render/gpu/gpu_mesh.h"

#include <epoxy/gl.h>

#include <utility>

#include "engine/render/gpu/program.h"

namespace tambrel::Gpu {
namespace {

constexpr std::uint32_t CHUNK_INDICES = 3 * 128;

constexpr Shader SILHOUETTE{R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uToClip;
void main() { gl_Position = uToClip * vec4(aPosition, 1.0); })",
                            R"(
uniform vec4 uColor;
out vec4 result;
void main() { result = uColor; })"};

std::vector<GpuMesh::Chunk> chunksOf(const Mesh& mesh, const SubMesh& subMesh) {
    std::vector<GpuMesh::Chunk> chunks;
    for (std::uint32_t done = 0; done < subMesh.indexCount; done += CHUNK_INDICES) {
        GpuMesh::Chunk chunk{{subMesh.firstIndex + done, std::min(CHUNK_INDICES, subMesh.indexCount - done)}};
        for (const std::uint32_t index :
             std::span{mesh.indices}.subspan(chunk.range.firstIndex, chunk.range.indexCount))
            chunk.bounds.include(mesh.vertices[index].position);
        chunks.push_back(chunk);
    }
    return chunks;
}

const GpuMesh& upload(const Mesh& mesh) {
    if (mesh.gpu && mesh.gpu->array) return *mesh.gpu;

    mesh.gpu = std::make_shared<GpuMesh>(
        GpuMesh{Name{Name::Kind::VertexArray}, Name{Name::Kind::Buffer}, Name{Name::Kind::Buffer}});
    glBindVertexArray(mesh.gpu->array);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.gpu->vertices);
    glBufferData(GL_ARRAY_BUFFER, std::span{mesh.vertices}.size_bytes(), mesh.vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.gpu->indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span{mesh.indices}.size_bytes(), mesh.indices.data(),
                 GL_STATIC_DRAW);
    setAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
    setAttribute(1, 3, sizeof(Vertex), offsetof(Vertex, normal));
    setAttribute(2, 4, sizeof(Vertex), offsetof(Vertex, color));
    setAttribute(3, 2, sizeof(Vertex), offsetof(Vertex, uv));
    for (const SubMesh& subMesh : mesh.subMeshes) mesh.gpu->chunks.push_back(chunksOf(mesh, subMesh));
    return *mesh.gpu;
}

void drawRange(const SubMesh& range) {
    if (range.indexCount == 0) return;
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(range.firstIndex * sizeof(std::uint32_t)));
}

}  // namespace

Frustum::Frustum(const Mat4& toClip) {
    const Mat4 rows = glm::transpose(toClip);
    for (int axis = 0; axis < 3; ++axis) {
        planes_[2 * axis] = rows[3] + rows[axis];
        planes_[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::touches(const Bounds& bounds) const {
    if (bounds.isEmpty()) return false;
    const Vec3 center = bounds.center();
    const Vec3 half = bounds.size() * 0.5f;
    return std::ranges::all_of(planes_, [&](const Vec4& plane) {
        return glm::dot(Vec3{plane}, center) + glm::dot(glm::abs(Vec3{plane}), half) + plane.w >= 0;
    });
}

Faces visibleFaces(const Mat4& toWorld, bool doubleSided) {
    if (doubleSided) return Faces::Both;
    return glm::determinant(glm::mat3{toWorld}) < 0 ? Faces::Counterclockwise : Faces::Clockwise;
}

void drawSubMesh(const Mesh& mesh, std::size_t subMesh, const Frustum& frustum) {
    const GpuMesh& gpu = upload(mesh);
    glBindVertexArray(gpu.array);
    SubMesh run;
    for (const GpuMesh::Chunk& chunk : gpu.chunks[subMesh]) {
        if (!frustum.touches(chunk.bounds)) continue;
        if (chunk.range.firstIndex == run.firstIndex + run.indexCount) {
            run.indexCount += chunk.range.indexCount;
        } else {
            drawRange(std::exchange(run, chunk.range));
        }
    }
    drawRange(run);
}

void drawSilhouette(const Mesh& mesh, std::size_t subMesh, const Mat4& toClip, Vec4 color) {
    Program& program = Program::use(SILHOUETTE);
    program.set("uToClip", toClip);
    program.set("uColor", color);
    drawSubMesh(mesh, subMesh, Frustum{toClip});
}

}  // namespace tambrel::Gpu
