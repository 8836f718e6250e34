/*
 * Turns the build settings into a configuration and hands it to the attribution service through a
 * component on an object made for it. Development builds use the sandbox and log more.
 */
#include "boot/attribution_start.h"

#include "app/framework/build_setting.h"
#include "core/text/collection_extensions.h"
#include "engine/platform/reporting/attribution.h"
#include "engine/platform/services.h"
#include "engine/scene/component.h"

namespace Varnolt::Core {
namespace {
using BuildTools::BuildSetting;
using engine::Attribution;
using AppSecret = decltype(Attribution::Config::appSecret);

// The service's presence in the scene, for as long as the app runs.
class AttributionClient : public engine::Component {
public:
    void Begin(const Attribution::Config& config) { engine::Service<Attribution>().Start(config); }
};

// As the service's dashboard writes it: "(1, 2, 3, 4, 5)".
AppSecret ParseSecret(std::string text) {
    // "(1, 2, 3, 4, 5)" becomes "1,2,3,4,5", so the parts hold nothing but their digits when they
    // are parsed.
    std::erase_if(text, [](char letter) { return letter == ' ' || letter == '(' || letter == ')'; });
    const auto parts = Util::CollectionExtensions::ToStringList(text);
    AppSecret::value_type secret{};
    // The count must match exactly, because the loop below indexes the parts by the size of the
    // secret.
    if (parts.size() != secret.size()) return std::nullopt;
    for (std::size_t i = 0; i < secret.size(); ++i) {
        const auto value = engine::Culture::Current().Parse<std::int64_t>(parts[i]);
        // One unreadable part rejects the whole secret, so a partly filled one is never passed on.
        if (!value) return std::nullopt;
        secret[i] = *value;
    }
    return secret;
}
}  // namespace

void StartAttribution() {
    // A key of a single character counts as no key, just like an empty one, and then no object is
    // created.
    if (BuildSetting::ADJUST_KEY().size() <= 1) return;
    auto& client = engine::GameObject::Create("Adjust").AddComponent<AttributionClient>();
    // The loader changes scenes during start-up, and without this the client object would go away
    // with the first one.
    engine::DontDestroyOnLoad(client.Object());

    const bool dev = BuildSetting::IS_DEV();
    client.Begin({.appToken = BuildSetting::ADJUST_KEY(),
                  .environment = dev ? Attribution::Environment::Sandbox : Attribution::Environment::Production,
                  .logLevel = dev ? Attribution::LogLevel::Info : Attribution::LogLevel::Error,
                  .sendInBackground = true,
                  .eventBuffering = false,
                  .openDeferredDeepLinks = true,
                  .appSecret = ParseSecret(BuildSetting::ADJUST_SECRET())});
}

}  // namespace Varnolt::Core
