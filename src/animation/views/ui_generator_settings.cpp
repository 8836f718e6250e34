/*
 * Reads the generator settings from a text resource at the first call and keeps them for later
 * ones.
 */
#include "animation/views/ui_generator_settings.h"

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/base/serializer.h"
#include "engine/base/statics.h"

namespace Varnolt::UIv2 {

const UIGeneratorSettings* UIGeneratorSettings::Instance() {
    auto& _instance = engine::Static<std::optional<UIGeneratorSettings>>();
    if (!_instance) {
        const auto text = engine::Resources::LoadText("UIv2/UIGeneratorSettings");
        _instance = engine::Deserialize<UIGeneratorSettings>(text.value_or(""));
    }
    if (!_instance) engine::Log::Error("[SkinSettings] .");
    // Points into the shared static, so callers must not delete it.
    return _instance ? &*_instance : nullptr;
}

}  // namespace Varnolt::UIv2
