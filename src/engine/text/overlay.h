#pragma once

#include <string_view>

#include "engine/render/drawable.h"

namespace engine {

// Labels for developers, written afresh each time the screen is drawn, in front of the whole game.
class Overlay : public Drawable {
public:
    Overlay();

    bool IsScreenSpace() const final { return true; }
    void Draw(DrawList& list, const Affine2& view) final;

protected:
    virtual void OnGUI() = 0;

    // Only inside OnGUI. The box is in pixels from the screen's top-left corner; the text starts at its top left, on
    // one line, and may run over it.
    void Label(const Rect& box, std::string_view text, float fontSize, Color color);

private:
    DrawList* target = nullptr;
};

}  // namespace engine
