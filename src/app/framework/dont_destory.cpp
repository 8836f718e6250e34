/*
 * The first instance to wake is recorded in an engine static, which later ones check before
 * destroying their own objects.
 */
#include "app/framework/dont_destory.h"

#include "engine/base/statics.h"

engine::Ref<DontDestory> DontDestory::Instance() {
    return engine::Static<engine::Ref<DontDestory>>();
}

void DontDestory::Awake() {
    if (Instance()) return engine::Destroy(Object());
    engine::Static<engine::Ref<DontDestory>>() = this;
    engine::DontDestroyOnLoad(Object());
}
