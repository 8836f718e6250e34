#pragma once

#include <optional>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace Varnolt::Util {

// A list of sprites, and beside it a list of their names.
class SpriteImport : public engine::Component {
public:
    struct SpriteInfo {
        std::string name;
        float scale_x = 0, scale_y = 0;
    };

    std::vector<engine::SpritePtr> m_Sprites;
    std::vector<std::string> m_Names;
    std::vector<SpriteInfo> m_SpriteInfoList;  // notes for whoever fills the lists

    // The first of that name, or none.
    engine::SpritePtr GetSprite(std::string_view name);
    // By name, up and down in turn. Names that occur twice all get the first one's sprite.
    void Sort();
    // The direction of the last sort; empty before the first.
    std::string GetSortSymbol() const;

private:
    int _index = 0;
    bool _ascending = true;
    std::optional<bool> _ascendingSymbol;
};

// Steps an image, a sprite renderer or both through the list. The last sprite stays.
class SpriteAnimator : public SpriteImport {
public:
    bool m_SetNativeSize = false, m_Loop = false;
    bool playOnAwake = false;  // each time it is enabled
    engine::Ref<engine::Image> m_Image;
    engine::Ref<engine::SpriteRenderer> m_Renderer;
    float m_Interval = 0;

    // From the first sprite.
    void Play(bool inLoop);

protected:
    void OnEnable() override;

private:
    engine::Routine Co_Sprite(bool inLoop);

    engine::Fresh<engine::RoutineHandle> playing;
};

}  // namespace Varnolt::Util
