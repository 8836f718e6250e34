/*
 * Steps jobs from a shared table once a frame. AddJob runs the first step itself and enters the
 * job only if more remain. Update then copies the keys and hands each to JobTable::Step, which
 * drops a finished job before calling its callback. Because the pass goes by key and not by
 * iterator, steps and callbacks may change the table meanwhile: a removed job is skipped, and one
 * added under a new key gets its second step next frame.
 */
#include "animation/tween/update_service.h"

#include <bit>
#include <limits>
#include <stdexcept>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/base/statics.h"

namespace Varnolt::Util {
namespace {

constexpr int kSmallestSnapshot = 4;

struct JobTable {
    struct Entry {
        std::shared_ptr<IUpdateJob> job;
        UpdateService::Callback callback;
    };

    // Key 0 counts as taken, so a new job is sent on to be numbered; a job that still holds its
    // key may keep it.
    bool IsFreeFor(int key, const IUpdateJob& job) const {
        const auto holder = jobs.find(key);
        return key != 0 && (holder == jobs.end() || holder->second.job.get() == &job);
    }

    void Step(int key) {
        const auto entry = jobs.find(key);
        if (entry == jobs.end()) return;
        // The copy keeps a job that removes itself alive to the end of its step.
        if (const auto job = entry->second.job; job->Advance()) return;
        // Nothing is extracted, and no callback runs, if the job removed itself during its last
        // step.
        if (const auto finished = jobs.extract(key); finished && finished.mapped().callback)
            finished.mapped().callback(key);
    }

    engine::Ref<UpdateService> instance;
    std::unordered_map<int, Entry> jobs;
    std::vector<int> keys = std::vector<int>(kSmallestSnapshot);
    // Unsigned, so that counting past the end wraps round; AddJob then passes over 0 and the keys
    // still in use.
    unsigned lastKey = 0;
};

}  // namespace

int UpdateService::AddJob(std::shared_ptr<IUpdateJob> job, Callback callback) {
    if (!job) throw std::invalid_argument("UpdateService : job is null");
    auto& table = engine::Static<JobTable>();
    if (!table.instance) {
        engine::GameObject& object = engine::GameObject::Create("UpdateService");
        engine::DontDestroyOnLoad(object);
        table.instance = object.AddComponent<UpdateService>();
    }

    while (!table.IsFreeFor(job->identity, *job)) job->identity = static_cast<int>(++table.lastKey);
    const int key = job->identity;
    if (job->Advance()) {
        table.jobs[key] = {std::move(job), std::move(callback)};
    } else if (callback) {
        callback(key);
    }
    return key;
}

bool UpdateService::RemoveJob(int key) {
    // Out of the table before it is freed, since a job's destructor may remove others.
    return !engine::Static<JobTable>().jobs.extract(key).empty();
}

bool UpdateService::ContainsJob(int key) {
    return engine::Static<JobTable>().jobs.contains(key);
}

int UpdateService::GetOptimalCapacity(int count) {
    // 3 gives 4 and 5 gives 8. A count above 2^30 gives 2^31, which no int holds, hence the cap
    // below.
    const unsigned slots = std::bit_ceil(static_cast<unsigned>(std::max(count, kSmallestSnapshot)));
    return static_cast<int>(std::min<unsigned>(slots, std::numeric_limits<int>::max()));
}

void UpdateService::Awake() {
    auto& instance = engine::Static<JobTable>().instance;
    if (instance && instance.Get() != this) {
        // Destruction waits for the end of the frame, and until then it must not run a second pass.
        SetEnabled(false);
        return engine::Destroy(*this);
    }
    engine::DontDestroyOnLoad(Object());
    instance = this;
}

void UpdateService::Update() {
    auto& table = engine::Static<JobTable>();
    cntJob = static_cast<int>(table.jobs.size());
    // The buffer only grows, so slots from cntJob on may hold old keys and the pass must stop
    // there.
    if (std::ssize(table.keys) < cntJob) table.keys.resize(GetOptimalCapacity(cntJob));
    std::ranges::transform(table.jobs, table.keys.begin(), [](const auto& entry) { return entry.first; });

    for (int slot = 0; slot < cntJob; ++slot) {
        try {
            table.Step(table.keys[slot]);
        } catch (...) {
            engine::LogCurrentException();
            // A job that throws is dropped, or it could throw again every frame; the others still
            // get their step.
            RemoveJob(table.keys[slot]);
        }
    }
}

}  // namespace Varnolt::Util
