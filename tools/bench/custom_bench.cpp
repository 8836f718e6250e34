/*
 * Times the customisation screen and the saving of the start gift against floors measured on the
 * same machine. Every sample builds a new Stage, so it starts from an empty data folder and a new
 * engine, and nothing that an earlier sample loaded makes it cheaper. The repetition lies in
 * Median, not in the benchmark's own loop, which is held to one iteration. After the loop the
 * median goes to Compare, together with the floor and the allowed ratio.
 */
#include "bench/harness/floors.h"
#include "bench/harness/stage.h"
#include "dressup/custom/custom_manager.h"
#include "dressup/items/resource_update.h"
#include "engine/scene/scene.h"
#include "engine/storage/key_value_store.h"

namespace bench {
namespace {
using namespace engine;

template <class T>
T& Spawn() {
    return GameObject::Create("object").AddComponent<T>();
}

// The screen as a new player first sees it, with the start gift's badges, drawn once.
void OpenCustom(Stage& stage) {
    stage.player.Tap("consent.agree_all");
    stage.player.Until("title.studio");
    Spawn<ResourceUpdate>().GetResource();
    Spawn<CharacterAdder>().AddCharacter();
    SceneManager::LoadScene("Custom");
    // The player's frames draw nothing, so the two real frames after the wait are what pays for
    // the first drawing of this screen. Without them that cost would fall into the first
    // category's figure.
    stage.player.Wait(4);
    stage.WorstFrame(2);
}

// The worst frame of opening it; none of its sprites has been decoded before.
double OpenCategory(Stage& stage, const std::string& key) {
    const Vector2 button(stage.player.Until("custom.category." + key).GetTransform().Position());
    // Until may have run frames without drawing them. One frame drawn here keeps what they left
    // over out of the timed ones.
    stage.Frame();
    // Press and release are both fed before the next frame, so the whole tap lands in the first of
    // the 20 timed frames.
    stage.app->Feed(input::PointerButton{button, true});
    stage.app->Feed(input::PointerButton{button, false});
    return stage.WorstFrame(20);
}

void OpenEveryCategory(benchmark::State& state) {
    double worst = 0;
    for (auto _ : state) {
        worst = Median(3, [] {
            Stage stage;
            OpenCustom(stage);
            double worstOfAll = 0;
            // All categories are opened in one stage, one after another. The sample is the slowest
            // frame of them all, and the median of three such samples is reported.
            for (const auto& category : CharacterPartData::PartDataObject().CharacterPartInfos()) {
                worstOfAll = std::max(worstOfAll, OpenCategory(stage, category.PartName));
            }
            return worstOfAll;
        });
    }
    Compare(state, kFourLayers, 5, worst);
}
BENCHMARK(OpenEveryCategory)->Iterations(1);

// Side by side, these show that the cost follows the cells in view and not the length of the list.
void OpenOneCategory(benchmark::State& state, const char* key) {
    double worst = 0;
    for (auto _ : state) {
        worst = Median(3, [key] {
            Stage stage;
            OpenCustom(stage);
            // Another category goes first and its figure is dropped, so that what the first
            // opening alone has to pay is not charged to `key`.
            OpenCategory(stage, "eye");
            return OpenCategory(stage, key);
        });
    }
    Compare(state, kFourLayers, 5, worst);
}
// The first name only labels the case in the output; the string is the key that is opened.
BENCHMARK_CAPTURE(OpenOneCategory, 42_skirts, "skirt")->Iterations(1);
BENCHMARK_CAPTURE(OpenOneCategory, 90_tops, "top")->Iterations(1);

void FlingTheLongestList(benchmark::State& state) {
    double worst = 0;
    for (auto _ : state) {
        worst = Median(3, [] {
            Stage stage;
            OpenCustom(stage);
            OpenCategory(stage, "onepiece");
            Vector2 finger(620, 40);
            stage.app->Feed(input::PointerButton{finger, true});
            double worstOfAll = stage.Frame();
            for (int i = 0; i < 5; ++i) {
                // Five moves of 160 take y from 40 to 840, with one frame drawn after each, so the
                // list sees a steady fast drag and not a single jump.
                finger.y += 160;
                stage.app->Feed(input::PointerMove{finger});
                worstOfAll = std::max(worstOfAll, stage.Frame());
            }
            // The finger is lifted with no resting frame after the last move. The 120 frames that
            // follow time what the list still does by itself.
            stage.app->Feed(input::PointerButton{finger, false});
            return std::max(worstOfAll, stage.WorstFrame(120));
        });
    }
    Compare(state, kFourLayers, 5, worst);
}
BENCHMARK(FlingTheLongestList)->Iterations(1);

// Two growing documents, each committed 249 times, with nothing to work out.
const Floor kBareCommits("498 bare commits", "ms", [] {
    return Median(5, [] {
        const TempFolder folder;
        KeyValueStore store(folder / "bare.db");
        std::string inventory, newItems;
        return Milliseconds([&] {
            for (int i = 0; i < 249; ++i) {
                // `+=` hands over the whole grown string, so each commit writes the full list
                // again: 7 bytes the first time, 1,743 the last. Two flushes in each of 249 passes
                // make the 498 commits.
                store.SetString("NewItem", newItems += "120083,");
                store.Flush();
                store.SetString("AdsInventory", inventory += R"({"Index":120083,"HasItem":true},)");
                store.Flush();
            }
        });
    });
});

void StartGift(benchmark::State& state) {
    double milliseconds = 0;
    for (auto _ : state) {
        milliseconds = Median(5, [] {
            Stage stage;
            // The launch is over once the consent shows, so the clock covers the gift alone.
            stage.player.Until("consent.agree_all");
            return Milliseconds([] { Spawn<ResourceUpdate>().GetResource(); });
        });
    }
    Compare(state, kBareCommits, 2, milliseconds);
}
BENCHMARK(StartGift)->Iterations(1);

}  // namespace
}  // namespace bench
