/*
 * Gives static access to one App component and to settings shared by the whole run. The shared
 * state sits in AppStatics, so the language and the config event work before an App exists,
 * whereas Coroutine and RegistDontDestroy need the one that Awake registered. The language is read
 * from the preferences at first use and then cached; a change is written back together with a
 * flag. The resolution calls end in Screen::SetResolution, with either a scaled or the current
 * size.
 */
#include "app/framework/app.h"

#include <algorithm>

#include "engine/base/describe.h"
#include "engine/base/statics.h"
#include "engine/platform/application.h"
#include "engine/storage/key_value_store.h"

namespace Varnolt::Core {
namespace {
using engine::Preferences;
using engine::Screen;
using engine::SystemLanguage;

constexpr std::string_view kLanguageKey = "sa_l";
constexpr std::string_view kChangedLanguageKey = "sa_cl";

struct AppStatics {
    engine::Ref<App> singleton;
    SystemLanguage _language = SystemLanguage::Unknown;  // not read yet
    bool _initFB = false;
    engine::Event<> _onChangedRemoteConfig;
};

AppStatics& State() {
    return engine::Static<AppStatics>();
}

// A stored number that matches no enumerator gives DEFAULT_LAN, where a plain cast would let a
// meaningless value through.
SystemLanguage StoredLanguage() {
    const int stored = Preferences().GetInt(kLanguageKey, static_cast<int>(App::DEFAULT_LAN));
    SystemLanguage language = App::DEFAULT_LAN;
    engine::ForEachEnumerator<SystemLanguage>([&](std::string_view, SystemLanguage known) {
        if (static_cast<int>(known) == stored) language = known;
    });
    return language;
}
}  // namespace

engine::Ref<App> App::singleton() {
    return State().singleton;
}

bool App::IsInitialized() {
    // The singleton is tested first because this may be asked before an App has woken.
    return singleton() && singleton()->_isInitialized;
}

SystemLanguage App::Language() {
    if (State()._language == SystemLanguage::Unknown) State()._language = StoredLanguage();
    return State()._language;
}

void App::SetLanguage(SystemLanguage language) {
    if (language == State()._language) return;
    State()._language = language;
    Preferences().SetInt(kLanguageKey, static_cast<int>(language));
    SetIsChangedLanguage(true);
}

bool App::IsChangedLanguage() {
    return Preferences().GetInt(kChangedLanguageKey) == 1;
}

void App::SetIsChangedLanguage(bool changed) {
    Preferences().SetBool(kChangedLanguageKey, changed);
}

engine::RoutineHandle App::Coroutine(engine::Routine routine) {
    return singleton()->StartCoroutine(std::move(routine));
}

void App::CancelCoroutine(const engine::RoutineHandle& handle) {
    handle.Stop();
}

void App::SwapCoroutine(engine::RoutineHandle& slot, engine::Routine routine) {
    ReleaseCoroutine(slot);
    if (routine) slot = Coroutine(std::move(routine));
}

void App::ReleaseCoroutine(engine::RoutineHandle& slot) {
    // The exchange empties the slot first, so the slot no longer holds the old handle while that
    // routine is being stopped.
    CancelCoroutine(std::exchange(slot, {}));
}

void App::RegistDontDestroy() {
    engine::GameObject& host = singleton()->Object();
    host.SetActive(true);
    engine::DontDestroyOnLoad(host);
}

void App::SetResolution(ResolutionType type) {
    switch (type) {
        case ResolutionType::Native: return SetResolutionNactive();
        case ResolutionType::_900: return SetResolution(900);
        case ResolutionType::_1080: return SetResolution(1080);
        // _720 has no case of its own and is served here.
        default: return SetResolution(720);
    }
}

void App::SetResolution(int shortSide) {
    // A screen whose short side is below the target is not scaled up: with a width of 720 in
    // portrait, a target of 900 keeps the current size.
    if (std::min(Screen::Width(), Screen::Height()) < shortSide) return SetResolutionNactive();
    const double ratio = static_cast<double>(Screen::Height()) / Screen::Width();
    // The short side gets the target and the long side follows the ratio, with any fraction cut
    // off. For a target of 720, a 1440 by 2880 screen has ratio 2 and becomes 720 by 1440; a 2880
    // by 1440 one has ratio 0.5 and becomes 1440 by 720.
    if (ratio < 1) {
        Screen::SetResolution(static_cast<int>(shortSide / ratio), shortSide, true);
    } else {
        Screen::SetResolution(shortSide, static_cast<int>(ratio * shortSide), true);
    }
}

void App::SetResolutionNactive() {
    Screen::SetResolution(Screen::Width(), Screen::Height(), true);
}

engine::Event<>& App::OnChangedRemoteConfig() {
    // The event lives in the shared state and not in the component, so listeners can be added
    // before an App wakes.
    return State()._onChangedRemoteConfig;
}

void App::Awake() {
    if (singleton()) return engine::Destroy(Object());
    State().singleton = this;
    engine::DontDestroyOnLoad(Object());
}

bool& App::_initFB() {
    return State()._initFB;
}

}  // namespace Varnolt::Core
