/*
 * Builds GL programs from shader sources and keeps each variant for reuse. `Program::use` finds or
 * compiles a variant, makes it current and reports its sources to `Pipelines`, so it must come
 * before the setters and the draw. The setters write to whichever program is current, but look up
 * locations in their own. A shader that fails to compile or link is logged, and the code goes on.
 */
#include "engine/render/gpu/program.h"

#include <GLES3/gl3.h>

#include "engine/core/log.h"
#include "engine/render/gpu/pipelines.h"

namespace tambrel::Gpu {
namespace {

// The version line must be the very first text of the shader, so nothing may come before it, not
// even a line break.
constexpr const char* PRELUDE = R"(#version 300 es
precision highp float;
precision highp sampler2D;
precision highp sampler2DShadow;
#define saturate(x) clamp(x, 0.0, 1.0)
)";

using Programs = std::map<std::pair<const Shader*, unsigned>, Program>;

struct NoVertices {
    Name array{Name::Kind::VertexArray};
};

void attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    std::array<char, 1024> complaint{};
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
        Log::error(std::string("A shader does not compile: ") + complaint.data());
    }
    glAttachShader(program, shader);
    // Only marks the shader for deletion; it lives on while it is attached to the program.
    glDeleteShader(shader);
}

}  // namespace

namespace {

std::string preludeOf(const Shader& shader, unsigned variant) {
    std::string prelude = PRELUDE;
    for (std::size_t bit = 0; bit < shader.switches.size(); ++bit) {
        // Variant 5 has bits 0 and 2 set and so defines `switches[0]` and `switches[2]`. Only bits
        // whose switch is given may be set, as the other entries are null.
        if (variant >> bit & 1) prelude += std::string("#define ") + shader.switches[bit] + "\n";
    }
    return prelude;
}

}  // namespace

Program::Program(const Shader& shader, unsigned variant)
    : Program(preludeOf(shader, variant) + shader.vertex, preludeOf(shader, variant) + shader.fragment) {}

Program::Program(std::string vertex, std::string fragment)
    : vertex_(std::move(vertex)), fragment_(std::move(fragment)) {
    attach(name_, GL_VERTEX_SHADER, vertex_);
    attach(name_, GL_FRAGMENT_SHADER, fragment_);
    glLinkProgram(name_);

    GLint linked = 0;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> complaint{};
        glGetProgramInfoLog(name_, complaint.size(), nullptr, complaint.data());
        Log::error(std::string("A shader does not link: ") + complaint.data());
    }
    glUseProgram(name_);
    // Samplers start at unit 0, so `uTexture` needs no such line.
    glUniform1i(locate("uSecond"), 1);
}

Program& Program::use(const Shader& shader, unsigned variant) {
    // Compiles only if the key is new. The key holds the shader's address, not its text. A map
    // never moves its entries, so the sources lent to `noteProgram` stay in place.
    Program& program = perContext<Programs>().try_emplace({&shader, variant}, shader, variant).first->second;
    glUseProgram(program.name_);
    Pipelines::noteProgram(program.name_, program.vertex_, program.fragment_);
    return program;
}

int Program::locate(const char* uniform) {
    for (const auto& [known, location] : locations_) {
        // Compares addresses, not letters, which is why names must be literals: a buffer reused
        // for another name would get the old location. A missing uniform is remembered as -1,
        // which GL ignores.
        if (known == uniform) return location;
    }
    return locations_.emplace_back(uniform, glGetUniformLocation(name_, uniform)).second;
}

void Program::setTexture(const char* uniform, int unit, const Texture* texture) {
    bindTexture(unit, texture);
    glUniform1i(locate(uniform), unit);
}

void Program::setUnit(const char* uniform, int unit) {
    // Goes around `locations_`, since the name may be a passing string.
    glUniform1i(glGetUniformLocation(name_, uniform), unit);
}

void Program::set(const char* uniform, float value) {
    glUniform1f(locate(uniform), value);
}

void Program::set(const char* uniform, Vec2 value) {
    glUniform2fv(locate(uniform), 1, &value.x);
}

void Program::set(const char* uniform, Vec3 value) {
    glUniform3fv(locate(uniform), 1, &value.x);
}

void Program::set(const char* uniform, Vec4 value) {
    glUniform4fv(locate(uniform), 1, &value.x);
}

void Program::set(const char* uniform, const glm::mat3& value) {
    glUniformMatrix3fv(locate(uniform), 1, GL_FALSE, &value[0].x);
}

void Program::set(const char* uniform, const Mat4& value) {
    glUniformMatrix4fv(locate(uniform), 1, GL_FALSE, &value[0].x);
}

void coverTarget() {
    // The array has no attributes: the vertex shader makes the corners from `gl_VertexID`, where 0
    // to 3 give (0, 0), (1, 0), (0, 1) and (1, 1).
    glBindVertexArray(perContext<NoVertices>().array);
    Pipelines::noteDraw(Pipelines::Vertices::None);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void setAttribute(int location, int floats, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Stores the buffer bound now in the vertex array bound now, so both must be bound before the
    // call.
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace tambrel::Gpu
