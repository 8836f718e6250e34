/*
 * Resizes a texture by filling a new bitmap in parallel. ChangeScale checks the input, works out
 * the source step for one target pixel and hands a Job to RunBands, which splits the target rows
 * among threads running PointScale or BilinearScale. The workers read the same source and write
 * separate rows, and their error lines wait in each band until the threads have ended. Only then
 * are the lines logged and the new pixels given to the texture.
 */
#include "core/textures/texture_scale_util.h"

#include <thread>
#include <vector>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/platform/device.h"

namespace Varnolt::Util::TextureScaleUtil {
namespace {

using engine::Color;
using engine::Color32;
using engine::Log;

// One worker's band of target rows. Only the main thread may log, so the worker leaves its error lines here.
struct ThreadData {
    int Start, End;
    std::vector<std::string> errors;
};

// Channels stay in 0..255 throughout, so that a plain area survives the cut back to bytes.
Color Widened(Color32 c) {
    return {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b), static_cast<float>(c.a)};
}

Color32 Truncated(Color c) {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(channel); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

Color ColorLerpUnclamped(Color c1, Color c2, float value) {
    return engine::LerpUnclamped(c1, c2, value);
}

// The workers share it without a lock: each writes only the rows of its own band.
struct Job {
    void PointScale(ThreadData& band) {
        for (int y = band.Start; y < band.End; ++y) {
            for (int x = 0; x < _newColors.width; ++x) _newColors.At(x, y) = Source(_ratio * engine::Vector2(x, y));
        }
    }

    void BilinearScale(ThreadData& band) {
        for (int y = band.Start; y < band.End; ++y) {
            for (int x = 0; x < _newColors.width; ++x) {
                const engine::Vector2 place = _ratio * engine::Vector2(x, y);
                const engine::Vector2Int floor = place;
                const engine::Vector2 lerp = place - engine::Vector2(floor);
                const auto mixRow = [&](int row) {
                    const Color left = Neighbour({floor.x, row}, band);
                    return ColorLerpUnclamped(left, Neighbour({floor.x + 1, row}, band), lerp.x);
                };
                const Color first = mixRow(floor.y);
                _newColors.At(x, y) = Truncated(ColorLerpUnclamped(first, mixRow(floor.y + 1), lerp.y));
            }
        }
    }

    Color Neighbour(engine::Vector2Int at, ThreadData& band) const {
        const std::size_t length = _textureColors.pixels.size();
        const std::size_t rowStart = static_cast<std::size_t>(at.y) * _textureColors.width;
        // In a source one row high the lower neighbour is row 1, past the last pixel: it is
        // reported, and Source reads row 0 instead.
        if (rowStart + at.x >= length) band.errors.push_back(engine::Format("{}, {}, {}", length, rowStart, at.x));
        return Widened(Source(at));
    }

    Color32 Source(engine::Vector2Int at) const {
        return _textureColors.At(std::min(at.x, _textureColors.width - 1), std::min(at.y, _textureColors.height - 1));
    }

    const engine::Bitmap& _textureColors;
    engine::Bitmap _newColors;
    engine::Vector2 _ratio;  // the source's step for one target pixel
};

// The last band runs on the calling thread.
void RunBands(Job& job, void (Job::*worker)(ThreadData&)) {
    const int height = job._newColors.height;
    // No more bands than rows, so each has at least one. ChangeScale has already refused a height
    // below 1, which std::clamp could not take as its upper bound.
    const int count = std::clamp(engine::Service<engine::Device>().processorCount, 1, height);
    std::vector<ThreadData> bands;
    for (int i = 0, rows = height / count; i < count; ++i) bands.push_back({i * rows, (i + 1) * rows});
    // The division may leave rows over: 10 rows in 4 bands give 2 each, and the last band is
    // stretched to cover 6 to 9.
    bands.back().End = height;

    std::vector<std::jthread> threads;
    threads.reserve(static_cast<std::size_t>(count - 1));
    // std::ref passes the band itself, since a thread copies its arguments. The vector must not
    // grow from here on, or the references would dangle.
    for (int i = 0; i < count - 1; ++i) threads.emplace_back(worker, &job, std::ref(bands[i]));
    (job.*worker)(bands.back());
    if (!threads.empty()) {
        Log::Info("Scaleing Process Begin.");
        // Joined by hand, because the errors may be read only once the threads writing them have
        // ended.
        for (std::jthread& thread : threads) thread.join();
        Log::Info("Scaleing Process End.");
    }
    for (const ThreadData& band : bands) std::ranges::for_each(band.errors, Log::Error);
}

}  // namespace

void ChangeScale(const engine::TexturePtr& texture, int width, int height, bool useBilinear) {
    if (!texture || texture->Pixels().pixels.empty()) {
        return Log::Error("[TextureScaleUtil.ChangeScale] 텍스쳐가 정상적이지 않습니다.");
    }
    if (width <= 0 || height <= 0) {
        const char* side = width <= 0 ? "width" : "height";
        return Log::Error(engine::Format("[TextureScaleUtil.ChangeScale] {} 가 정상적이지 않습니다.", side));
    }
    // One less for bilinear keeps the right neighbour inside: 4 columns scaled to 8 step by 3/8,
    // so target column 7 falls at 2.625, between columns 2 and 3.
    const engine::Vector2 span = texture->Size() - (useBilinear ? 1.0F : 0.0F);
    Job job{texture->Pixels(), engine::Bitmap(width, height), span / engine::Vector2(width, height)};
    RunBands(job, useBilinear ? &Job::BilinearScale : &Job::PointScale);
    // Must follow RunBands, whose workers still read the old pixels.
    texture->SetPixels(std::move(job._newColors));
}

}  // namespace Varnolt::Util::TextureScaleUtil
