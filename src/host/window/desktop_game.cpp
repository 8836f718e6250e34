/*
 * Plays an app in a desktop window. PlayOnDesktop installs the signal handlers, then gives Launch
 * a callback that builds a DesktopGame and runs it. Each turn of the game's loop drains SDL's
 * queue, steps the engine once, presents the frame and sleeps until the next is due. An event can
 * act twice: on the loop's own flags, and, once translated, as input to the engine. A closed
 * window, a signal or the app's own request ends the loop.
 */
#include "host/window/desktop_game.h"

#include <SDL.h>

#include <atomic>
#include <csignal>
#include <future>
#include <random>

#include "engine/assets/resources.h"
#include "engine/audio/mixer.h"
#include "engine/render/display.h"
#include "engine/render/sprite.h"
#include "engine/ui/controls/input_field.h"
#include "host/launch/desktop_defaults.h"
#include "host/launch/launch.h"
#include "host/phone/phone.h"
#include "host/window/frame_pacer.h"
#include "host/window/sdl_input.h"
#include "host/window/window.h"

namespace host {
namespace {
using namespace engine;

// The signal handler does no more than set this, since little else is allowed inside one. Run
// reads it between frames, so the game still ends through its destructors.
std::atomic<bool> quitSignalled;

void QuitOnSignals() {
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) std::signal(number, [](int) { quitSignalled = true; });
    // A write to a closed pipe or socket then returns an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
}

EngineConfig ConfigFor(const Phone& phone, Catalog catalog) {
    phone.intents->openInSystem = [](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open " + url + ": " + SDL_GetError());
    };
    phone.sharing->copyToSystem = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };

    EngineConfig config;
    phone.Equip(config);
    config.catalog = std::move(catalog);
    config.wallClock = std::chrono::system_clock::now;
    config.logSink = PrintLogLine;
    return config;
}

class DesktopGame {
public:
    DesktopGame(const Options& options, Catalog catalog)
        : window(ApplicationInfo().productName, options.screen),
          phone(options),
          app(ConfigFor(phone, std::move(catalog))) {}

    void Run() {
        if (const SpritePtr icon = Resources::LoadSprite("Host/icon")) window.SetIcon(icon->TextureFor(1)->Pixels());
        // The first Present tells the engine that its frames are wanted.
        window.Present();
        RunFrame();
        PrintLogLine({LogType::Log, kFirstPictureShown});
        for (HandleEvents(); !closed && !quitSignalled && !app.QuitRequested(); HandleEvents()) {
            // No steps are taken while minimised, but the wait ends after about 50 ms even without
            // an event, so a signal is still noticed.
            if (minimised) {
                FramePacer::WaitForEvent();
                continue;
            }
            RunFrame();
            pacer.WaitForNextFrame(Application::TargetFrameRate());
        }
    }

private:
    void RunFrame() {
        ConnectSpeakers();
        app.Step(pacer.BeginFrame());
        window.SetTypingArea(InputField::FocusedScreenRect());
        // Present is true only for a new picture, so a still game goes idle a second after its
        // last change or event.
        if (window.Present()) pacer.NoteActivity();
    }

    void ConnectSpeakers() {
        // The zero wait only polls. After get() the future is no longer valid, so the mixer is
        // provided once.
        if (speakers.valid() && speakers.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            Static<Services>().Provide<Mixer>(speakers.get());
    }

    void HandleEvents() {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            pacer.NoteActivity();
            if (event.type == SDL_QUIT) closed = true;
            if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event.window.event);
            if (auto input = TranslateInput(event, window)) app.Feed(std::move(*input));
        }
    }

    void HandleWindowEvent(int kind) {
        switch (kind) {
            case SDL_WINDOWEVENT_MINIMIZED:
                minimised = true;
                app.Pause();
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
                // Only a return from minimised resumes; maximising a visible window just redraws
                // it. BeginFrame uses up the time away: after 600 seconds minimised, Resume gets
                // the 600 and the next Step only the moment since.
                if (std::exchange(minimised, false)) app.Resume(pacer.BeginFrame());
                [[fallthrough]];
            case SDL_WINDOWEVENT_EXPOSED: Display::Invalidate(); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_FOCUS_LOST: app.SetFocused(kind == SDL_WINDOWEVENT_FOCUS_GAINED); break;
            default: break;
        }
    }

    // Members are built in this order and destroyed in reverse. The window comes first because it
    // starts SDL and makes the GL context, and the engine must be gone before that context is. If
    // the sound device is still opening at the end, the future's destructor waits for it before
    // the window calls SDL_Quit.
    Window window;
    // Opening a sound device can take longer than the first picture should.
    std::future<std::shared_ptr<Mixer>> speakers = std::async(std::launch::async, Mixer::OpenSpeakers);
    Phone phone;
    Engine app;
    FramePacer pacer;
    bool closed = false, minimised = false;
};

}  // namespace

int PlayOnDesktop(int argc, char** argv, Catalog catalog) {
    QuitOnSignals();
    HushSoundDrivers();
    Options defaults = DesktopDefaults();
    defaults.seed = std::random_device()();
    return Launch(argc, argv, "Mirabow: dress up dolls and make pictures of them.", defaults,
                  [&catalog](const Options& options) {
                      // The catalog is moved out of the captured reference, so this callback is
                      // good for one call.
                      DesktopGame(options, std::move(catalog)).Run();
                      return EXIT_SUCCESS;
                  });
}

}  // namespace host
