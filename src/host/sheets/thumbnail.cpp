#include "host/sheets/thumbnail.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <thread>

#include "engine/base/files.h"
#include "engine/base/statics.h"

namespace host {
using namespace engine;

struct Thumbnail::Job {
    void Run() {
        try {
            if (const auto bytes = files::Read(path)) picture = DecodePicture(*bytes, longestSide);
        } catch (const std::bad_alloc&) {
            picture.reset();
        }
        isDone = true;
    }

    std::string path;
    int longestSide = 0;
    std::optional<Bitmap> picture;  // the decoder's until `isDone`
    std::atomic<bool> isDone;
};

namespace {

class Decoders {
public:
    Decoders() {
        for (auto& thread : threads) thread = std::jthread([this](const std::stop_token& stop) { Work(stop); });
    }

    void Add(std::weak_ptr<Thumbnail::Job> job) {
        const std::lock_guard lock(mutex);
        waiting.push_back(std::move(job));
        arrived.notify_one();
    }

private:
    void Work(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        while (arrived.wait(lock, stop, [this] { return !waiting.empty(); })) {
            const auto job = waiting.front().lock();
            waiting.pop_front();
            lock.unlock();
            if (job) job->Run();
            lock.lock();
        }
    }

    std::mutex mutex;
    std::condition_variable_any arrived;
    std::deque<std::weak_ptr<Thumbnail::Job>> waiting;
    std::jthread threads[3];
};

Rect MiddleSquare(Vector2 size) {
    const Vector2 share = std::min(size.x, size.y) / size;
    return Rect::FromCorners((1.0F - share) / 2.0F, (1.0F + share) / 2.0F);
}

}  // namespace

void Thumbnail::Show(const std::string& path) {
    SetTexture(nullptr);
    SetAlpha(0);
    job = std::make_shared<Job>();
    job->path = path;
    job->longestSide = longestSide;
    Static<Decoders>().Add(job);
}

void Thumbnail::Update() {
    if (!job || !job->isDone) return;
    auto picture = std::move(std::exchange(job, nullptr)->picture);
    if (picture) {
        SetTexture(std::make_shared<Texture>(std::move(*picture)));
        if (shape == Shape::Square) SetUvRect(MiddleSquare(GetTexture()->Size()));
        SetAlpha(1);
    }
    onDecoded.Raise(picture.has_value());
}

}  // namespace host
