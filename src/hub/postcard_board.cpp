// The postcards found so far hang on a board, by theme. A close-up is a photograph of one theme's group.

#include <set>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "hub/level6.h"
#include "level/visibility.h"

namespace tambrel {
namespace {

constexpr float POP_TIME = 0.3f;
constexpr Color DIMMED{0, 0, 0, 0.7f};

// The studio is far above everything else.
constexpr Vec3 STUDIO{0, 100, 0};
// The group is posed half a unit from the camera along z, at {0, 100, 0.5}.
constexpr Vec3 SITTER = STUDIO + Vec3{0, 0, 0.5f};
constexpr float LAMP_INTENSITY = 1.5f;
constexpr Color CORK{0.80f, 0.62f, 0.42f, 1};
constexpr int PHOTO_SIZE = 800;
/// Just takes in one panel of the board.
constexpr float PHOTO_FIELD_OF_VIEW = 19.5f;

// The lamp is a child of the stand, so it goes where the camera goes. The camera draws into its
// own square texture rather than as the main camera.
Camera* buildStudio(Scene& scene) {
    Object* stand = scene.create("postCamera");
    stand->setPosition(STUDIO);
    scene.create("postLight", stand)->add<Light>()->intensity = LAMP_INTENSITY;

    Camera* camera = stand->add<Camera>();
    camera->isMain = false;
    camera->fieldOfView = PHOTO_FIELD_OF_VIEW;
    camera->clearMode = ClearMode::Solid;
    camera->backgroundColor = CORK;
    camera->targetTexture = std::make_shared<RenderTexture>(PHOTO_SIZE, PHOTO_SIZE);
    return camera;
}

}  // namespace

// The secrets of all levels are merged into one set first, so an id found in several levels counts
// once. Each collectable must carry a PostId, as it is read without a check.
void Level6::showFoundPostcards() {
    std::set<int> found;
    for (const LevelProgress& level : save->progress.levels) {
        found.insert(level.secrets.begin(), level.secrets.end());
    }
    for (Element* postcard : collectables) {
        postcard->visible = found.contains(postcard->object()->get<PostId>()->id);
    }
}

// The index picks a row of the table unchecked, so it must lie between 0 and 6. The number beside
// each group is the tilt that turns it for its photograph.
void Level6::openPost(int index) {
    const std::pair<Element*, float> themes[]{{empEgypt, 180},   {empGreece, 270}, {empGermany, 270},
                                              {empWest, 180},    {empNY, 180},     {empTokyo, 270},
                                              {empAtlantis, 270}};
    const auto [group, tilt] = themes[index];
    if (std::ranges::none_of(group->object()->children(), &Object::activeSelf)) return;

    show(menu->PostcardBack);
    menu->PostcardBack->color = CLEAR;
    ZelmTween::tweenCol(twPlayer, menu->PostcardBack, DIMMED, POP_TIME);

    RawImage* picture = menu->PostcardBack_Postcard;
    picture->object()->setLocalScale({});
    ZelmTween::tweenScale(twPlayer, picture->object(), Vec3{1}, POP_TIME);
    const Vec2 canvas = menu->root->size();
    // The picture is a square on the shorter side: a canvas of 712 by 1264 gives 712 by 712.
    picture->rectTransform()->setSizeDelta(Vec2{std::min(canvas.x, canvas.y)});

    // This must come before the texture is read, because the first photograph is what creates
    // postCamera.
    photograph(group->object(), tilt);
    picture->texture = postCamera->targetTexture;
}

// The group keeps its parent throughout, so that it is still hidden with the rest of the machine.
void Level6::photograph(Object* group, float tilt) {
    // Built once and then reused, so a new photograph replaces the one before it in the same
    // texture.
    if (!postCamera) postCamera = buildStudio(scene());
    const Vec3 position = group->localPosition();
    const Quat rotation = group->localRotation();

    group->setPose({SITTER, euler(tilt, -90, -90)});
    // The camera is shown for this one render and then hidden again, and the group goes back to
    // its saved local pose straight after.
    show(postCamera);
    postCamera->render();
    hide(postCamera);

    group->setLocalPosition(position);
    group->setLocalRotation(rotation);
}

void Level6::closePost() {
    // The hiding waits for the fade to end, or the fade would not be seen.
    ZelmTween::tweenCol(twPlayer, menu->PostcardBack, CLEAR, POP_TIME, [this] { hide(menu->PostcardBack); });
    ZelmTween::tweenScale(twPlayer, menu->PostcardBack_Postcard->object(), Vec3{0}, POP_TIME);
}

}  // namespace tambrel
