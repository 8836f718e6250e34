#pragma once

#include "app/language/language_manager.h"
#include "engine/ui/image.h"

// Chooses a picture with lettering in it when it starts. It does not follow later changes of the language.
class TitleImageToLanguageType : public engine::Component {
public:
    engine::Ref<engine::Image> targetSprite;
    engine::SpritePtr KR_Sprite, US_sprite;

protected:
    void Start() override {
        targetSprite->SetSprite(LanguageManager::Language() == LanguageType::korean ? KR_Sprite : US_sprite);
    }
};
