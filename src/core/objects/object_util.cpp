/*
 * Copies a template or a live object into the scene, and destroys or relayers whole objects.
 * Instantiate checks the source, copies it, then parents and places the copy. The typed overloads
 * call it and fall back on ReportNoComponent when they have no component to give; both log through
 * Fail.
 */
#include "core/objects/object_util.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/type_name.h"

namespace Varnolt::Util::ObjectUtil {
namespace {

constexpr std::string_view kCopyFailed = "오브젝트 생성에 실패했습니다.";

std::nullptr_t Fail(std::string_view reason) {
    engine::Log::Error(engine::Format("[ObjectUtil.Instantiate] {}", reason));
    return nullptr;
}

}  // namespace

engine::GameObject* Instantiate(Prefab prefab, engine::Ref<engine::Transform> parent, engine::Vector3 pos,
                                engine::Vector3 scale, engine::Quaternion rot) {
    if (!prefab.Exists()) return Fail("프리팹을 찾을 수 없습니다.");
    // Its hooks may destroy it as it wakes.
    const engine::Ref<engine::GameObject> copy =
        prefab.object ? &engine::Instantiate(*prefab.object) : &engine::Instantiate(*prefab.source);
    if (!copy) return Fail(kCopyFailed);

    engine::Transform& transform = copy->GetTransform();
    // The pose set below is local: under an unrotated, unscaled parent at x 10, a pos of x 2 puts
    // the copy at x 12.
    if (parent) transform.SetParent(parent.Get(), /*worldPositionStays=*/false);
    transform.SetLocalPosition(pos);
    transform.SetLocalScale(scale);
    transform.SetLocalRotation(rot);
    return copy.Get();
}

void detail::ReportNoComponent(const std::type_info& type, bool wasCopied) {
    // When the copy itself failed, Instantiate has already logged why; this second error adds the
    // type.
    const std::string_view reason = wasCopied ? "해당 컴포넌트를 찾을 수 없습니다." : kCopyFailed;
    Fail(engine::Format("{} type: {}", reason, engine::FullTypeName(type)));
}

void SafeDestroy(engine::Ref<engine::Component> t) {
    if (t) engine::Destroy(t->Object());
}

void ChangeLayerWithAllChilds(engine::Ref<engine::GameObject> go, int layer) {
    if (go) go->ForEachInTree(/*includeInactive=*/true, [layer](engine::GameObject& each) { each.SetLayer(layer); });
}

}  // namespace Varnolt::Util::ObjectUtil
