#include "dressup/doll/character_slot_data.h"
#include "engine/base/format.h"
#include "engine/base/serializer.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "journeys/random/random_player.h"
#include "studio/hub/studio_manager.h"
#include "studio/layers/layers.h"
#include "studio/save/studio_save.h"

using namespace engine;

namespace {

// The dolls, the layers and what lies on the canvas from back to front, a line each. It is read from the scene, so that
// it owes nothing to the stored document.
std::vector<std::string> DescribeStudio() {
    const StudioManager& studio = *StudioManager::Instance();
    std::vector<std::string> lines;
    for (const CharacterData& doll : CharacterSlotData::CharacterDatas()) lines.push_back(Serialize(doll));
    lines.push_back(Format("background {}, pattern {}, top decoration {}", studio.StudioBackground().Index(),
                           studio.Pattern().Index(), studio.TopDeco().Index()));
    for (auto* object : FindObjectsOfType<GameStudio::StudioObject>()) {
        const Transform& place = object->GetTransform();
        const Text* text = object->Object().GetComponentInChildren<Text>();
        // In coarse steps, as the position is rounded on its way into the parent's space and back.
        const Vector2Int position = Vector2(place.Position()) / 16.0F + 0.3F, size = place.Size() + 0.3F;
        lines.push_back(Format("{} at {} {}, size {} x {}, scale {:.2f}, turned {:.0f}: {}", object->Object().Name(),
                               position.x * 16, position.y * 16, size.x, size.y, place.LocalScale().x,
                               place.LocalEulerAngles().z, text ? text->GetText() : ""));
    }
    return lines;
}

}  // namespace

void RandomPlayer::ExpectARestartToKeepEverything() {
    const auto settled = [this] {
        ReturnToStudio();
        while (StudioManager::Instance()->StudioSave().IsRestoring()) ReturnToStudio();
        return DescribeStudio();
    };
    // A tap may still be waiting for its ad, and a photo that is gone is rightly dropped.
    player.FillAds(true);
    Frames(4, 0.25);
    photos.Restock();
    const auto before = settled();
    trail.Note("restart, expecting the same studio");
    Restart();
    const auto after = settled();
    const auto [was, is] = std::ranges::mismatch(before, after);
    if (was == before.end() && is == after.end()) return;
    throw drive::Failure(Format("a restart changed the studio\nfrom: {}\n  to: {}", was == before.end() ? "" : *was,
                                is == after.end() ? "" : *is));
}
