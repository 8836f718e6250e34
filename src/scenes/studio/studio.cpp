/*
 * Assembles the studio scene. The manager comes first, because the other studio builders read from
 * it and fill in its references; the menus come before the outline and the shop, which need their
 * covered areas and shop button. The picture's canvas stays a root of its own, while the other
 * canvases end up under one object that can be hidden for a capture.
 */
#include "scenes/studio/studio.h"

#include "dressup/custom/custom_manager.h"
#include "dressup/items/resource_update.h"
#include "engine/assets/resources.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/input_field.h"
#include "scenes/doll.h"
#include "scenes/popups/popups.h"
#include "scenes/settings/settings.h"
#include "scenes/shop/shop.h"
#include "scenes/studio/panels.h"
#include "studio/objects/studio_sprite_container.h"
#include "studio/save/studio_save.h"

namespace scenes {
namespace {

StudioManager& AddManager() {
    GameObject& object = GameObject::Create("StudioManager");
    object.AddComponent<StudioSpriteContainer>().atlas = engine::Resources::LoadAtlas("Studio");
    auto& manager = object.AddComponent<StudioManager>();
    manager.studioSave = object.AddComponent<GameStudio::StudioSave>();
    manager.characterAdder = object.AddComponent<CharacterAdder>();
    manager.resourceUpdate = object.AddComponent<ResourceUpdate>();
    manager.characterCaptureCamera = AddCaptureCamera();
    return manager;
}

// Puts every canvas but the picture under one object. Hiding that hides whichever of them happen to be open.
void GatherCanvases(GameObject& interface, const GameObject& picture) {
    // This is a copy, because SetParent takes objects out of the scene's roots while the loop
    // runs.
    const std::vector<engine::Transform*> roots = picture.GetScene().Roots();
    for (engine::Transform* root : roots) {
        // Roots without a canvas stay where they are. Among them are the interface object itself,
        // which must not become its own parent, and the manager, whose components must go on
        // working while the interface is hidden.
        if (&root->Object() != &picture && root->Object().GetComponent<engine::Canvas>())
            root->SetParent(&interface.GetTransform(), false);
    }
}

}  // namespace

void BuildStudio() {
    StudioManager& manager = AddManager();
    GameObject& picture = studio::AddPictureCanvas(manager);
    const studio::Menus menus = studio::AddMenus(manager);
    studio::AddSelectionOutline(manager, menus.covered);
    AddSettings();
    AddPopups();
    AddShop(menus.shopButton);

    GameObject& interface = GameObject::Create("interface");
    std::vector<engine::Ref<GameObject>> notInPictures{interface};
    // The prompts of empty bubbles lie inside the picture, so hiding the interface would not hide
    // them, and each is listed by itself. Passing true includes inactive objects, which matters
    // because the pooled bubbles all start inactive.
    for (const auto* field : picture.GetComponentsInChildren<engine::InputField>(true))
        notInPictures.emplace_back(field->placeholder->Object());
    studio::AddCaptureView(manager, menus, std::move(notInPictures));
    // This comes last, so that the canvases made by the calls above are all there to be gathered.
    GatherCanvases(interface, picture);
}

}  // namespace scenes
