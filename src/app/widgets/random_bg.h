#pragma once

#include <vector>

#include "engine/base/random.h"
#include "engine/ui/image.h"

// Shows one of the first four sprites, chosen when it starts.
class RandomBg : public engine::Component {
public:
    engine::Ref<engine::Image> FadeBackgroundImage;
    std::vector<engine::SpritePtr> RandomImage;

protected:
    void Start() override { FadeBackgroundImage->SetSprite(RandomImage.at(engine::Random::Range(0, 4))); }
};
