#pragma once

#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "level/game_version.h"
#include "services/catalogue.h"

namespace tambrel {

class AudioEmitter;
class AudioSource;
class Camera;
class GameUI;
class RawImage;
class RectTransform;
class TopUI;

/// What every level scene has. The scene sets it and the code only reads it.
class LevelShared : public Component {
public:
    LevelOrder levelOrder;
    GameVersion gameVersion;

    Camera* sceneCamera = nullptr;
    /// Shows the scene camera's picture over the whole screen.
    RawImage* rawImage = nullptr;
    std::shared_ptr<Material> blurMat = std::make_shared<Material>();
    GameUI* gameUI = nullptr;
    TopUI* topUI = nullptr;
    /// The counter's ten slots, and the cat and the flash in each.
    std::vector<RectTransform*> catSlots;
    std::vector<RectTransform*> catSlotsFill;
    std::vector<RectTransform*> catSlotsEffect;
    std::shared_ptr<Texture> greyButtonSliced;
    /// Optional.
    std::shared_ptr<Texture> cursorNormal;
    std::shared_ptr<Texture> cursorHand;

    // Effects are templates, usually inactive, of which an active copy is made. `confetti` is itself switched
    // on.

    Object* poofEffect = nullptr;
    /// Optional.
    Object* postPickupEffect = nullptr;
    Object* potBreakEffect = nullptr;
    Object* confetti = nullptr;
    /// Paired by index: a tap on an element whose name begins with the name gives the effect and the sound.
    std::vector<std::string> clickEffectNames;
    std::vector<Object*> clickEffects;
    std::vector<std::string> clickEffectSounds;

    /// Optional, and only for AR mode.
    RawImage* arRawImage = nullptr;
    Object* arBase = nullptr;
    /// Behind the model: its colour, until the device's camera has a picture.
    std::shared_ptr<Material> drawBackgroundMaterial;

    AudioEmitter* audioSource = nullptr;
    AudioSource* clickEffect = nullptr;
    // Audio event paths
    std::string pickupPostSound;
    std::string potBreakSound;
    std::string pickupCatSound;
    std::string useItemSound;
    std::string pickUpItemSound;
    std::string finishPuzzleSound;
    std::string cheeringSound;
    std::string playButtonSound;
    std::string zoomSound;
    std::string popSound;
    std::string catsAppear;
    std::string menuSwipeLeft;
    std::string menuSwipeRight;
    /// A torch.
    std::string bakljaZvuk;

    void describe(Fields& fields) override;
};

}  // namespace tambrel
