/*
 * Builds a level's interface for tests straight from the lists GAME_UI_FIELDS and TOP_UI_FIELDS. A
 * field's name is a path: BareCanvas splits it at the underscores, creates the objects along it
 * and puts the field's component on the last one. The order matters: first the tree, then the
 * moves under SA, then bind(), and last the changes made through the bound fields.
 */
#include "bare_interface.h"

namespace tambrel {
namespace {

constexpr int CONTROLS_IN_A_ROW = 14;
constexpr float CONTROL_PITCH = 50;

/// Grows the tree that a list of fields describes.
class BareCanvas {
public:
    BareCanvas(Scene& scene, std::string name, int sortOrder) : root_(scene.create(std::move(name))) {
        rectTransformOf(*root_);
        root_->add<Canvas>()->sortOrder = sortOrder;
    }

    template <class T>
    void add(const std::string& name, T*) {
        Object* object = at(name);
        // at() has already given the object its RectTransform.
        if constexpr (!std::same_as<T, RectTransform>) object->add<T>();
        if constexpr (std::derived_from<T, Selectable>) place(*object);
        // For a control, T is the Selectable, so the Image that place() adds is not switched off
        // here and can still be hit.
        if constexpr (std::derived_from<T, Graphic>) object->get<T>()->raycastTarget = false;
    }

    // The vector arrives empty, so the name decides how many objects to make. Numbers start at 1:
    // ItemPointer_List becomes ItemPointer1 to ItemPointer5.
    template <class T>
    void add(const std::string& name, std::vector<T*>) {
        const std::string stem = name.substr(0, name.rfind("_List"));
        const int count = stem.ends_with("CatSlot") ? 10 : stem.ends_with("SecretFull") ? 3 : 5;
        for (int i = 1; i <= count; ++i) add<T>(stem + std::to_string(i), nullptr);
    }

    /// The object of a field, which at first covers its parent.
    Object* at(const std::string& name) {
        // Recurses to the front of the name: A_B_C yields A under the root, B in A and C in B.
        // Without an underscore cut is npos, and npos + 1 wraps to 0, so the whole name is the
        // leaf. Existing objects are reused, which lets fields share a prefix.
        const std::size_t cut = name.rfind('_');
        Object* parent = cut == std::string::npos ? root_ : at(name.substr(0, cut));
        const std::string leaf = name.substr(cut + 1);
        if (Object* found = parent->find(leaf)) return found;

        Object* object = root_->scene().create(leaf, parent);
        rectTransformOf(*object)->setAnchors({0, 0}, {1, 1});
        rectTransformOf(*object)->setSizeDelta({0, 0});
        return object;
    }

    template <class Binding>
    Binding* bind() {
        auto* binding = root_->add<Binding>();
        binding->init();
        return binding;
    }

private:
    void place(Object& control) {
        // With controls_ = 15 the cell is (15 % 14 + 0.5, -(15 / 14 + 0.5)) = (1.5, -1.5), so the
        // centre lies at (75, -75) from the top left corner. The row relies on integer division.
        const Vec2 cell{controls_ % CONTROLS_IN_A_ROW + 0.5f, -(controls_ / CONTROLS_IN_A_ROW + 0.5f)};
        ++controls_;
        RectTransform* rect = control.add<Image>()->rectTransform();
        rect->setAnchors({0, 1}, {0, 1});
        rect->setSizeDelta(Vec2{CONTROL_PITCH * 0.8f});
        rect->setAnchoredPosition(cell * CONTROL_PITCH);
    }

    Object* root_;
    int controls_ = 0;
};

// Needs a local named canvas. The empty value, a null pointer or an empty vector, selects the
// overload of add().
#define ADD_FIELD(Type, name) canvas.add(#name, std::type_identity_t<Type>{});

GameUI* bareGameUI(Scene& scene, LevelShared& shared) {
    BareCanvas canvas(scene, "GameUI", 1);
    GAME_UI_FIELDS(ADD_FIELD)
    canvas.at("BackgroundGroup_BackAndSettinsGroup_SettingsButton")->add<CanvasGroup>();
    canvas.add<Label>("BackgroundGroup_SendFeedbackGroup_FeedbackBack_FeedbackInputField_Text", nullptr);
    Object* input = canvas.at("BackgroundGroup_SendFeedbackGroup_FeedbackBack_FeedbackInputField");
    input->get<InputField>()->textLabel = input->getInChildren<Label>();

    for (int i = 1; i <= 10; ++i) {
        const std::string slot = "CatSlotHolder_CatSlot" + std::to_string(i);
        shared.catSlots.push_back(rectTransformOf(*canvas.at(slot)));
        shared.catSlotsFill.push_back(rectTransformOf(*canvas.at(slot + "_Cat")));
        shared.catSlotsEffect.push_back(rectTransformOf(*canvas.at(slot + "_Effect")));
        for (const std::string& cat : {slot + "_Cat", slot + "_Effect"}) canvas.add<Image>(cat, nullptr);
        canvas.at("BackgroundGroup_PauseMenuGroup_" + slot + "_Cat");
    }

    // Must follow the lookups above: at() searches directly under the root, so asking for one of
    // these names after the move would create a second, empty object.
    for (const char* name : {"NormalMode", "CatCountBack", "CatSlotHolder", "CollectablesHolder",
                             "ExitToMenuButton", "SettingsButton", "ResetArButton", "NextLevelButton",
                             "ARHeightSlider", "ARSizeSlider", "ARSTartButton", "Inventory"}) {
        canvas.at(name)->setParent(canvas.at("SA"), Keep::LocalPose);
    }

    auto* ui = canvas.bind<GameUI>();
    for (Component* hidden : std::initializer_list<Component*>{
             ui->NextLevelButton, ui->ARHeightSlider, ui->ARSizeSlider, ui->ARSTartButton, ui->TutorialDrag,
             ui->TutorialClick, ui->BackgroundGroup_PopupBackground, ui->ExitGamePopup}) {
        hidden->object()->setActive(false);
    }
    for (const auto& marks : {ui->CollectablesHolder_SecretFull_List,
                              ui->BackgroundGroup_PauseMenuGroup_CollectablesHolder_SecretFull_List}) {
        for (Image* mark : marks) mark->object()->setActive(false);
    }
    ui->NextLevelDialogue->object()->setLocalScale({0, 0, 1});
    ui->Inventory->setAnchors({0.5f, 0}, {0.5f, 0});
    ui->Inventory_Slot->rectTransform()->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    ui->Inventory_Slot->enabled = false;
    return ui;
}

TopUI* bareTopUI(Scene& scene) {
    BareCanvas canvas(scene, "TopUI", 2);
    TOP_UI_FIELDS(ADD_FIELD)
    auto* ui = canvas.bind<TopUI>();
    // add() has switched this off, as for other graphics.
    ui->Fader->raycastTarget = true;
    ui->SaveNotice->alpha = 0;
    return ui;
}

}  // namespace

// Appends to the slot lists, so `shared` should come with empty ones; a second call would leave
// twenty entries in each.
void addBareInterface(Scene& scene, LevelShared& shared) {
    BareCanvas picture(scene, "Picture", 0);
    picture.add<RawImage>("RawImage", nullptr);
    shared.rawImage = picture.at("RawImage")->get<RawImage>();
    shared.gameUI = bareGameUI(scene, shared);
    shared.topUI = bareTopUI(scene);
}

}  // namespace tambrel
