#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "app/framework/app.h"
#include "app/statics/parser.h"
#include "engine/base/log.h"

namespace Varnolt::Core {

// The app object of the first scene. It brings the services up, one to a frame, then forwards errors to the crash
// reporter and answers pause and resume for the rest of the run.
class AppStartUp : public App {
public:
    // Makes the parser of this game's static tables. Without it none are loaded.
    std::function<std::unique_ptr<Statics::IParser>()> makeParser;

    void InitErrorSender();
    void LogMessageReceiver(std::string_view message, std::string_view stackTrace, engine::LogType type);
    // Waits up to 15 seconds for the dependency check. A failure only shows in the log.
    static engine::Routine InitFirebase();

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    bool IsTheSingleton() const { return singleton().Get() == this; }
    engine::Routine StartServices();
    void StartSocialService();
    void LoadStaticTables() const;
};

}  // namespace Varnolt::Core
