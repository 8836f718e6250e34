#include "app/framework/dont_destory.h"

#include "engine/base/statics.h"

namespace {
struct Kept {
    engine::Ref<DontDestory> instance;
};
}  // namespace

engine::Ref<DontDestory> DontDestory::Instance() {
    return engine::Static<Kept>().instance;
}

void DontDestory::Awake() {
    if (Instance()) return engine::Destroy(Object());
    engine::Static<Kept>().instance = this;
    engine::DontDestroyOnLoad(Object());
}
