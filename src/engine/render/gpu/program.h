#pragma once

#include "engine/render/gpu/device.h"

namespace tambrel::Gpu {

/// GLSL without its version line. The samplers `uTexture` and `uSecond` read units 0 and 1.
struct Shader {
    const char* vertex;
    const char* fragment;
    /// Macros, defined where the bit of their index is set in a program's variant.
    std::array<const char*, 4> switches{};
};

class Program {
public:
    Program(const Shader& shader, unsigned variant);
    /// From whole sources, version line and all.
    Program(std::string vertex, std::string fragment);

    /// Makes a variant the current program, compiling it at its first use. `shader` is a constant.
    static Program& use(const Shader& shader, unsigned variant = 0);

    /// For the current program. `uniform` is a literal; one that the variant lacks is passed over.
    void set(const char* uniform, float value);
    void set(const char* uniform, Vec2 value);
    void set(const char* uniform, Vec3 value);
    void set(const char* uniform, Vec4 value);
    void set(const char* uniform, const glm::mat3& value);
    void set(const char* uniform, const Mat4& value);
    /// Binds the texture to that unit, for a sampler of another name than the usual two.
    void setTexture(const char* uniform, int unit, const Texture* texture);
    /// Points a sampler at a unit, whatever is bound there. `uniform` need not be a literal.
    void setUnit(const char* uniform, int unit);

private:
    int locate(const char* uniform);

    Name name_{Name::Kind::Program};
    std::string vertex_;
    std::string fragment_;
    std::vector<std::pair<const char*, int>> locations_;
};

/// A vertex shader for `coverTarget`, which hands on `vUv`.
inline constexpr const char* COVER_VERTEX_SHADER = R"(
out vec2 vUv;
void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
})";

/// Runs the current program on every pixel of the target, at the far plane.
void coverTarget();

/// Points the attribute at `location` at floats in the bound buffer.
void setAttribute(int location, int floats, std::size_t stride, std::size_t offset);

}  // namespace tambrel::Gpu
