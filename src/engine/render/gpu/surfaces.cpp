#include "engine/render/gpu/surfaces.h"

#include "engine/core/time.h"
#include "engine/render/gpu/gpu_mesh.h"
#include "engine/render/gpu/surface_shader.h"
#include "engine/render/quality.h"

namespace tambrel::Gpu {
namespace {

/// What an intensity of 1 adds to a face that is turned to the sun.
constexpr float SUN_SCALE = 0.72f;
constexpr float AMBIENT_SCALE = 0.8f;
/// In the camera's space. From the side, so that the faces of a box in the shade still differ.
constexpr Vec3 TO_FILL{-0.5f, 0.35f, -0.79f};
/// Against the sun, the fill grows by this much, as an eye would adapt.
constexpr float BACKLIGHT_FILL = 0.9f;
/// How far a surface is lifted along its normal to look up its shadow, in texels of the map.
constexpr float SHADOW_LIFT = 1;

/// A camera within this many radii of the shadow ball's centre takes a close-up.
constexpr float CLOSE_UP_RADII = 1.3f;

/// By quality level: a part of at most this many triangles in sight is drawn together with others that look
/// like it. At Low the driver's one thread sets the pace, and fewer draws spare it most. Above, its
/// rasterising threads do, and a group drawn where its nearest member comes shades pixels that nearer parts
/// would have hidden.
constexpr std::array<std::size_t, 3> SMALL_PART_TRIANGLES{341, 64, 64};

/// Ripples are gone this many of their lengths away, before they get finer than pixels.
constexpr float RIPPLES_IN_SIGHT = 45;

constexpr Shader SKY{COVER_VERTEX_SHADER, R"(
uniform mat3 uUvToDirection;
uniform vec3 uSky, uHorizon, uToSun;
uniform vec4 uGlow;
uniform float uHorizonLevel, uSteepness, uSharpness;
in vec2 vUv;
out vec4 result;
void main() {
    vec3 direction = normalize(uUvToDirection * vec3(vUv, 1.0));
    float low = 1.0 - saturate((direction.y - uHorizonLevel) * uSteepness);
    float height = 1.0 - low * low;
    float glow = 1.0 / (1.0 + 14.0 * (1.0 - dot(direction, uToSun)));
    // The glow fades out at the horizon, where the sky must match the fog.
    vec3 color = mix(uHorizon, mix(uSky, uGlow.rgb, saturate(glow * uGlow.a * 1.6)), height);
    // Halfway between a warm horizon and a blue sky lies grey, unless it is lightened.
    color += 2.4 * height * (1.0 - height) * uSky * (1.0 - color);
    float dither = fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5;
    result = vec4(color + dither * (0.9 / 255.0), uSharpness);
})"};

struct PictureIndices {
    Name buffer{Name::Kind::Buffer};
};

/// Kept from picture to picture, so that its room is not found again each time.
struct LooseParts {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

Vec3 linearRgb(Color color) {
    return toLinear(glm::max(color, 0.0f));
}

/// Keeps normals upright under any scale, even one that flattens, which an inverse would not.
glm::mat3 normalTransform(const glm::mat3& m) {
    const glm::mat3 cofactors{glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1])};
    return cofactors * sign(glm::determinant(m));
}

/// In the world. The driver lights each vertex that it is handed, so corners that triangles share are handed
/// over once, as the mesh has them, and lie together.
void appendInWorld(LooseParts& out, const Mesh& mesh, std::span<const std::uint32_t> indices,
                   const Mat4& toWorld) {
    const glm::mat3 toWorldNormal = normalTransform(toWorld);
    // Triangles that share a corner come close together, so a small table of recent ones finds nearly all.
    struct Recent {
        std::uint32_t index = UINT32_MAX;
        std::uint32_t loose = 0;
    };
    std::array<Recent, 256> recent;
    for (const std::uint32_t index : indices) {
        Recent& known = recent[index % recent.size()];
        if (known.index != index) {
            known = {index, static_cast<std::uint32_t>(out.vertices.size())};
            Vertex vertex = mesh.vertices[index];
            vertex.position = Vec3{toWorld * Vec4{vertex.position, 1}};
            vertex.normal = toWorldNormal * vertex.normal;
            out.vertices.push_back(vertex);
        }
        out.indices.push_back(known.loose);
    }
}

ShadowFilter shadowFilterOf(const View& view) {
    // By quality level. A close-up magnifies the map's texels, but has few triangles and so time for more
    // reads. Far off, a texel of the map is smaller than a pixel, and Low reads one without filtering.
    constexpr std::array<ShadowFilter, 3> DISTANT_FILTERS{{{1, 0}, {5, 1.9f}, {6, 2.8f}}};
    constexpr std::array<ShadowFilter, 3> CLOSE_FILTERS{{{7, 1.9f}, {12, 2.3f}, {12, 3}}};
    const Light& sun = *view.sun;
    const bool closeUp =
        glm::distance(view.eye.position, sun.shadowCenter) < CLOSE_UP_RADII * sun.shadowRadius;
    return (closeUp ? CLOSE_FILTERS : DISTANT_FILTERS)[static_cast<std::size_t>(Quality::level())];
}

/// How far from the eye a pixel of the bound target is still narrower than `width`, in the world. A depth
/// is the eye's distance along its view, as a vertex's clip position gives it, and a pixel's width grows with
/// it from its width a unit ahead.
float depthWherePixelsSpan(const View& view, float width) {
    const Vec3 ahead = view.eye.position + view.eye.rotation * FORWARD;
    return width / view.pixelWidthAt(ahead, boundRaster().size);
}

}  // namespace

Surfaces::Surfaces(const View& view, const ShadowMap* shadows)
    : view_(view),
      shadows_(shadows),
      shadowFilter_(shadows ? shadowFilterOf(view) : ShadowFilter{}),
      sieve_(perContext<Sieve>()) {
    sieve_.begin(boundRaster());
}

Surfaces::Part Surfaces::add(const MeshRenderer& renderer, std::size_t subMesh) {
    const Material& material = renderer.drawnMaterial(subMesh);
    const Mat4& toWorld = renderer.object()->localToWorld();
    // What casts no shadow is far scenery, with little behind it.
    const bool hides = material.blending == Blending::Opaque && renderer.castShadows;
    return {&renderer, subMesh,
            sieve_.add(wireframeOf(*renderer.shapedMesh(), subMesh), view_.worldToClip * toWorld,
                       visibleFaces(toWorld, material.doubleSided), hides)};
}

void Surfaces::sift() {
    sieve_.sift();
    // A software driver's cost of a draw grows with each buffer it is handed, so the draws share one.
    uploadIndices(perContext<PictureIndices>().buffer, sieve_.allSurvivors());
}

Surfaces::Look Surfaces::lookOf(const Part& part) const {
    const MeshRenderer& renderer = *part.renderer;
    const Material& material = renderer.drawnMaterial(part.subMesh);
    unsigned variant = (material.texture ? TEXTURED : 0u) | (material.water ? WATER : 0u);
    if (shadows_ && renderer.receiveShadows && !material.unlit)
        variant |= shadowFilter_.taps == 1 ? SHADOWED | HARD_SHADOWS : SHADOWED;
    return {&material, variant, visibleFaces(renderer.object()->localToWorld(), material.doubleSided)};
}

void Surfaces::use(const Look& look, const Mat4& toWorld) {
    Program& program = Program::use(SURFACE_SHADER, look.variant);
    if (std::ranges::find(lit_, &program) == lit_.end()) {
        lit_.push_back(&program);
        setLighting(program);
    }
    setMaterial(program, *look.material);
    program.set("uToClip", view_.worldToClip * toWorld);
    program.set("uToWorld", toWorld);
    program.set("uNormalToWorld", normalTransform(toWorld));

    const bool opaque = look.material->blending == Blending::Opaque;
    setState({.blend = !opaque, .depth = opaque ? Depth::TestAndWrite : Depth::Test, .faces = look.faces});
}

void Surfaces::draw(const Part& part) {
    const auto triangles = sieve_.survivors(part.batch);
    if (triangles.empty()) return;

    use(lookOf(part), part.renderer->object()->localToWorld());
    if (noteDrawnBy) noteDrawnBy(*part.renderer, triangles.size() / 3);
    const auto first = static_cast<std::size_t>(triangles.data() - sieve_.allSurvivors().data());
    drawTriangles(*part.renderer->shapedMesh(),
                  {perContext<PictureIndices>().buffer, first, triangles.size()});
}

void Surfaces::drawOpaque(std::span<const Part> parts) {
    struct Group {
        Look look;
        std::vector<std::size_t> members;
        /// In the loose triangles' indices.
        std::size_t first = 0;
        std::size_t count = 0;
    };
    constexpr std::size_t ALONE = SIZE_MAX;
    std::vector<Group> groups;
    std::vector<std::size_t> groupOf(parts.size(), ALONE);
    const std::size_t smallPart = SMALL_PART_TRIANGLES[static_cast<std::size_t>(Quality::level())];
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::size_t triangles = sieve_.survivors(parts[i].batch).size() / 3;
        if (triangles == 0 || triangles > smallPart) continue;
        const Look look = lookOf(parts[i]);
        auto group = std::ranges::find(groups, look, &Group::look);
        if (group == groups.end()) group = groups.insert(group, {look, {}});
        group->members.push_back(i);
    }

    LooseParts& loose = perContext<LooseParts>();
    loose.vertices.clear();
    loose.indices.clear();
    for (std::size_t g = 0; g < groups.size(); ++g) {
        Group& group = groups[g];
        if (group.members.size() < 2) continue;
        group.first = loose.indices.size();
        for (const std::size_t member : group.members) {
            groupOf[member] = g;
            const MeshRenderer& renderer = *parts[member].renderer;
            if (noteDrawnBy) noteDrawnBy(renderer, sieve_.survivors(parts[member].batch).size() / 3);
            appendInWorld(loose, *renderer.shapedMesh(), sieve_.survivors(parts[member].batch),
                          renderer.object()->localToWorld());
        }
        group.count = loose.indices.size() - group.first;
    }
    if (!loose.indices.empty()) uploadLooseTriangles(loose.vertices, loose.indices);

    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (groupOf[i] == ALONE) {
            draw(parts[i]);
        } else if (const Group& group = groups[groupOf[i]]; group.members.front() == i) {
            use(group.look, Mat4{1});
            drawLooseTriangles(group.first, group.count);
        }
    }
}

void Surfaces::setLighting(Program& program) const {
    const Environment& environment = view_.environment;
    program.set("uEye", view_.eye.position);
    program.set("uToSun", view_.toSun);
    program.set("uSun", view_.sun ? linearRgb(view_.sun->color) * view_.sun->intensity * SUN_SCALE : Vec3{});
    program.set("uToFill", view_.eye.rotation * TO_FILL);
    const float backlight = clamp01(glm::dot(view_.eye.rotation * FORWARD, view_.toSun) + 0.45f);
    program.set("uFill", linearRgb(environment.fillColor) * (1 + BACKLIGHT_FILL * backlight));
    program.set("uAmbientSky", linearRgb(environment.ambientSky) * AMBIENT_SCALE);
    program.set("uAmbientGround", linearRgb(environment.ambientGround) * AMBIENT_SCALE);
    program.set("uHorizon", linearRgb(environment.horizonColor));
    program.set("uRim", environment.rim);
    program.set("uFogColor", Vec3{environment.horizonColor});
    program.set("uBlurRamp", Vec2{view_.finish.blurRamp.slope, view_.finish.blurRamp.offset});
    program.set("uBlur", view_.finish.blur);
    program.set("uRippleTime", Time::now());
    if (shadows_) setShadows(program);
}

void Surfaces::setShadows(Program& program) const {
    const Light& sun = *view_.sun;
    shadows_->bind(1, shadowFilter_.taps > 1);
    program.set("uWorldToShadow", shadows_->worldToMap());
    program.set("uNormalToShadow", glm::transpose(glm::inverse(glm::mat3{shadows_->worldToMap()})));
    program.set("uShadowStrength", sun.shadowStrength);
    program.set("uShadowLift", SHADOW_LIFT * shadows_->texelWidth());
    const auto taps = static_cast<float>(shadowFilter_.taps);
    program.set("uShadowTaps", taps);
    program.set("uShadowReach",
                shadowFilter_.radius / std::sqrt(taps) / static_cast<float>(shadows_->side()));
    // Where a pixel is wider than the filter's reach, its reads find what one would.
    program.set("uFilteredWithin",
                depthWherePixelsSpan(view_, shadowFilter_.radius * shadows_->texelWidth()));
}

void Surfaces::setMaterial(Program& program, const Material& material) const {
    const bool opaque = material.blending == Blending::Opaque;
    const float smoothness = 1 - clamp01(material.roughness);
    program.set("uColor", linearRgb(material.color));
    program.set("uEmission", material.emission ? linearRgb(*material.emission) : Vec3{});
    program.set("uMetallic", material.metallic);
    program.set("uGloss", 0.9f * smoothness * smoothness);
    program.set("uShininess", 3 + 22 * smoothness * smoothness);
    program.set("uUnlit", material.unlit ? 1.0f : 0.0f);
    program.set("uDoubleSided", material.doubleSided ? 1.0f : 0.0f);
    program.set("uOpacity", opaque ? 1 : clamp01(material.color.a));
    program.set("uCover", material.blending == Blending::Additive ? 0.0f : 1.0f);
    program.set("uFogRamp", material.fog ? Vec2{view_.fog.slope, view_.fog.offset} : Vec2{});
    if (material.texture) {
        bindTexture(0, material.texture.get());
        program.set("uSeeThrough", opaque ? 0.0f : 1.0f);
    }
    if (material.water) {
        const float scale = 1 / std::max(material.rippleSize, 0.001f);
        program.set("uRippleScale", scale);
        program.set("uRippleFade", std::min(scale / RIPPLES_IN_SIGHT, 0.15f));
    }
}

void drawSky(const View& view) {
    // A direction's clip x, y and w depend on it alone, and on neither clip plane.
    const Mat4 rows = glm::transpose(view.worldToClip);
    const glm::mat3 directionToClip = glm::transpose(glm::mat3{Vec3{rows[0]}, Vec3{rows[1]}, Vec3{rows[3]}});
    const glm::mat3 uvToClip{2, 0, 0, 0, 2, 0, -1, -1, 1};

    const Environment& environment = view.environment;
    Program& program = Program::use(SKY);
    program.set("uUvToDirection", glm::inverse(directionToClip) * uvToClip);
    program.set("uSky", Vec3{environment.skyColor});
    program.set("uHorizon", Vec3{environment.horizonColor});
    program.set("uHorizonLevel", environment.horizonLevel);
    program.set("uSteepness", 1 / std::max(environment.skyHeight, 0.001f));
    program.set("uToSun", view.toSun);
    program.set("uGlow", view.sun ? environment.sunGlow : CLEAR);
    program.set("uSharpness", 1 - view.finish.blur);
    setState({.depth = Depth::Test});
    coverTarget();
}

}  // namespace tambrel::Gpu
