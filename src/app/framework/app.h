#pragma once

#include <memory>

#include "engine/base/time.h"
#include "engine/platform/device.h"
#include "engine/scene/component.h"

namespace Varnolt::Core {

class SlackLogger;

// The app object: it lives from the first scene on, hosts the routines of plain objects and keeps the framework's
// language. By itself it starts nothing; the start-up sequence needs the layers above, and is a subclass in boot/.
class App : public engine::Component {
public:
    enum class ResolutionType { Native, _720, _900, _1080 };

    static constexpr engine::SystemLanguage DEFAULT_LAN = engine::SystemLanguage::English;

    // The first app object; empty before it wakes.
    static engine::Ref<App> singleton();
    static bool IsInitialized();

    static engine::SystemLanguage Language();
    static void SetLanguage(engine::SystemLanguage language);
    static bool IsChangedLanguage();
    static void SetIsChangedLanguage(bool changed);

    // The routine outlives scene changes and its caller. Starting one throws when there is no app object.
    static engine::RoutineHandle Coroutine(engine::Routine routine);
    static void CancelCoroutine(const engine::RoutineHandle& handle);
    // Stops the slot's routine, then starts the given one, if any, in its place.
    static void SwapCoroutine(engine::RoutineHandle& slot, engine::Routine routine = {});
    static void ReleaseCoroutine(engine::RoutineHandle& slot);

    // Activates the app object and keeps it across scene changes.
    static void RegistDontDestroy();

    // These keep the screen's shape, never enlarge it, and go full screen.
    static void SetResolution(ResolutionType type);
    static void SetResolution(int shortSide);
    static void SetResolutionNactive();

    static engine::Event<>& OnChangedRemoteConfig();

protected:
    // Becomes the singleton, or destroys its own object when there is one already.
    void Awake() override;

    // Whether the social service has been started in this run.
    static bool& _initFB();

    bool _isInitialized = false;
    std::shared_ptr<SlackLogger> _slack;  // in development builds only
    engine::WallTime _pausedTime{};       // long ago until the first pause
};

}  // namespace Varnolt::Core
