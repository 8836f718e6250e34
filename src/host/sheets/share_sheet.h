#pragma once

#include <initializer_list>

#include "engine/platform/sharing.h"
#include "host/sheets/sheet.h"

namespace host {

// A preview of the picture and its text, and the ways a desktop has of passing them on.
class ShareSheet : public Sheet {
public:
    using CopyText = std::function<void(const std::string&)>;

    ShareSheet(engine::ShareRequest request, CopyText copyText)
        : request(std::move(request)), copyText(std::move(copyText)) {}

    void Dismiss() override;

protected:
    void Awake() override;

private:
    void BuildPreview();
    // The sheet stays open after a choice, since a post takes both the picture and the text.
    engine::GameObject& AddChoice(int column, const std::string& part, const std::string& caption,
                                  engine::Action action);
    static void GiveCaptionsOneSize(std::initializer_list<engine::GameObject*> choices);

    engine::ShareRequest request;
    CopyText copyText;
    std::string lastChoice;
    engine::Ref<engine::GameObject> copy;
};

}  // namespace host
