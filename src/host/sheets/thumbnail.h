#pragma once

#include <memory>
#include <string>

#include "engine/ui/raw_image.h"

namespace host {

// Shows a picture file, decoded off the main thread. It is clear until then, and when the file is no picture.
class Thumbnail : public engine::RawImage {
public:
    enum class Shape { Whole, Square };

    Thumbnail(int longestSide, Shape shape) : longestSide(longestSide), shape(shape) { SetAlpha(0); }

    // A file asked for earlier and not begun yet is never decoded.
    void Show(const std::string& path);

    // With whether the file was a picture.
    engine::Event<bool> onDecoded;

    struct Job;

protected:
    void Update() override;

private:
    int longestSide;
    Shape shape;
    std::shared_ptr<Job> job;
};

}  // namespace host
