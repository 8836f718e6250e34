#include "host/sheets/share_sheet.h"

#include <algorithm>
#include <filesystem>
#include <limits>

#include "engine/assets/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/text.h"
#include "host/phone/recorded_intents.h"
#include "host/sheets/thumbnail.h"

namespace host {
using namespace engine;
namespace {

constexpr int kPreviewSide = 1200;
// Of the body's height: the choices lie below the first, the text below the second.
constexpr float kChoicesTop = 0.22F, kTextTop = 0.35F;

void OpenInSystem(const std::string& path) {
    Service<Intents>().OpenUrl(FileUrl(path));
}

}  // namespace

void ShareSheet::Awake() {
    Sheet::Awake();
    title->SetText(words.share);
    BuildPreview();
    AddLabel(body->AddChild("share.text"), request.subject + "\n" + request.text, 40)
        .GetTransform()
        .Stretch({0, kChoicesTop}, {1, kTextTop}, {60, 8, 60, 8});

    GameObject& open = AddChoice(0, "open", words.open, [this] { OpenInSystem(request.file); });
    GameObject& showFolder = AddChoice(1, "show_folder", words.showFolder,
                                       [this] { OpenInSystem(std::filesystem::path(request.file).parent_path()); });
    copy = AddChoice(2, "copy", words.copyText, [this] {
        copyText(request.text);
        copy->GetComponentInChildren<Image>()->SetSprite(Resources::LoadSprite("Host/done"));
        copy->GetComponentInChildren<Text>()->SetText(words.copied);
    });
    GiveCaptionsOneSize({&open, &showFolder, &*copy});
}

void ShareSheet::GiveCaptionsOneSize(std::initializer_list<GameObject*> choices) {
    // Each caption shrinks on its own to fit its column; the row then takes the smallest of those sizes, so that a
    // long caption in one language does not stand out from its neighbours.
    float size = std::numeric_limits<float>::max();
    for (GameObject* choice : choices)
        size = std::min(size, choice->GetComponentInChildren<Text>()->RenderedFontSize());
    for (GameObject* choice : choices) choice->GetComponentInChildren<Text>()->SetFontSize(size);
}

void ShareSheet::BuildPreview() {
    GameObject& mat = body->AddChild("mat");
    mat.GetTransform().Stretch({0, kTextTop}, {1, 1}, {40, 8, 40, 40});
    AddPanel(mat, "tile", kMist);
    GameObject& room = mat.AddChild("room");
    room.GetTransform().Stretch({30, 30, 30, 30});

    auto& preview = room.AddChild("share.preview").AddComponent<Thumbnail>(kPreviewSide, Thumbnail::Shape::Whole);
    preview.onDecoded.Add(this, [&preview, &room](bool isPicture) {
        if (!isPicture) {
            AddPicture(room.AddChild("broken"), "broken").SetNativeSize();
            return;
        }
        const Vector2 size = preview.GetTexture()->Size();
        preview.Object().AddComponent<AspectRatioFitter>(AspectRatioFitter::Mode::FitInParent, size.x / size.y);
    });
    preview.Show(request.file);
}

GameObject& ShareSheet::AddChoice(int column, const std::string& part, const std::string& caption, Action action) {
    constexpr float kColumnWidth = 0.32F, kMargin = 0.02F;
    const float left = kMargin + kColumnWidth * static_cast<float>(column);
    GameObject& choice = body->AddChild("choice");
    choice.GetTransform().Stretch({left, 0.02F}, {left + kColumnWidth, kChoicesTop});

    GameObject& button = AddRoundButton(choice, part, [this, part, action = std::move(action)] {
        lastChoice = part;
        action();
    });
    button.GetTransform().Stretch({0, 0.32F}, {1, 0.96F});
    AddLabel(choice.AddChild("caption"), caption, 40)
        .GetTransform()
        .Stretch({0, 0.02F}, {1, 0.3F}, {.left = 24, .right = 24});
    return choice;
}

void ShareSheet::Dismiss() {
    Close([callback = request.callback, choice = lastChoice] {
        if (callback) callback(choice.empty() ? ShareResult::NotShared : ShareResult::Shared, choice);
    });
}

}  // namespace host
