#include <gmock/gmock.h>

#include <stdexcept>

#include "core/objects/cached_asset.h"
#include "core/objects/hierarchy_extensions.h"
#include "core/objects/object_util.h"
#include "core/objects/select_icon_util.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace {

using namespace Varnolt::Util;
using namespace HierarchyExtensions;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

struct Shoe : engine::Component {};
// Breaks when copied.
struct Glass : engine::Component {
    Glass() = default;
    Glass(const Glass& other) : Component(other) { throw std::runtime_error("cracked"); }
};
struct Hat : engine::Component {
    void Awake() override { engine::Log::Info("a hat woke"); }
    engine::Ref<Shoe> shoe;
    int size = 0;
};

class Objects : public EngineTest {
protected:
    void Configure(engine::EngineConfig& config) override {
        config.catalog.templates["UI/Item_3"] = {"Icon", [this](GameObject& root) {
                                                     ++builds;
                                                     Hat& hat = root.AddComponent<Hat>();
                                                     root.GetTransform().SetLocalScale(Vector3(5));
                                                     hat.shoe =
                                                         root.AddChild("IconRed").AddChild("Icon").AddComponent<Shoe>();
                                                     GameObject& hidden = root.AddChild("IconBlueIcon");
                                                     hidden.AddChild("IconRed");
                                                     hidden.SetActive(false);
                                                 }};
    }

    Hat& MakeHat() { return *ObjectUtil::LoadAndInstantiate<Hat>("UI/Item_3", nullptr); }

    int builds = 0;
};

TEST_F(Objects, SearchesGoDepthFirstAndMaySkipInactiveBranches) {
    Hat& hat = MakeHat();
    Transform& root = hat.GetTransform();
    EXPECT_EQ(GetChildWith(root, "Icon"), &root);
    EXPECT_EQ(FindRecursive(&root, "Icon"), root.Find("IconRed/Icon"));
    EXPECT_THAT(GetChildNames(root, "Icon"), ElementsAre("", "Red", "Blue"));
    EXPECT_THAT(GetChildNames(root, "Icon", true), ElementsAre("", "Red"));
    EXPECT_THAT(GetChildsWithName(root, "IconRed"),
                ElementsAre(root.Find("IconRed"), root.Find("IconBlueIcon/IconRed")));
    EXPECT_NE(FindComponent<Shoe>(&hat, "IconRed/Icon"), nullptr);
    EXPECT_EQ(FindComponent<Shoe>(&hat.Object(), "IconRed"), nullptr);
    EXPECT_EQ(FindSceneObject(nullptr, "IconRed"), nullptr);
}

TEST_F(Objects, ALayerReachesInactiveChildrenToo) {
    const engine::Ref<Hat> hat = MakeHat();
    const GameObject& deepest = *FindSceneObject(hat, "IconBlueIcon/IconRed");
    SetLayerWithChildren(hat, "UI");
    SetLayerWithChildren(&deepest.GetTransform(), "no such layer");
    EXPECT_EQ(deepest.Layer(), engine::kUiLayer);
    EXPECT_TRUE(HasLayer(5, 2) && HasLayer(5, 32) && !HasLayer(5, 1));

    ObjectUtil::SafeDestroy(hat);
    RunFrames();
    ObjectUtil::SafeDestroy(hat);
    SetLayerWithChildren(hat, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("layer -1"), "[SetLayerWithChildren] This object is null !"));
}

TEST_F(Objects, ACopyIsPlacedUnderItsParent) {
    Hat& first = MakeHat();
    EXPECT_EQ(first.GetTransform().LocalScale(), Vector3(1));
    first.GetTransform().SetPosition({100, 0, 0});
    const Hat* copy = ObjectUtil::Instantiate<Hat>(&first, first.GetTransform(), Vector3(1, 2, 3), Vector3(2));
    EXPECT_EQ(copy->GetTransform().Position(), Vector3(101, 2, 3));
    EXPECT_EQ(copy->GetTransform().LocalScale(), Vector3(2));
}

TEST_F(Objects, ALiveComponentIsCopiedAsItStandsEvenIfItWasBuiltInPlace) {
    Hat& hat = MakeHat();
    hat.size = 3;
    hat.shoe = hat.Object().AddChild("Brim").AddComponent<Shoe>();
    hat.GetTransform().Find("IconRed")->Object().SetName("IconGreen");
    builds = 0;

    const Hat* copy = ObjectUtil::Instantiate<Hat>(&hat, nullptr, Vector3(1, 2, 3));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(builds, 0);
    EXPECT_EQ(copy->size, 3);
    EXPECT_EQ(copy->GetTransform().Parent(), nullptr);
    EXPECT_EQ(copy->GetTransform().LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(copy->shoe.Get(), FindComponent<Shoe>(copy, "Brim"));
    EXPECT_NE(FindComponent<Shoe>(copy, "IconGreen/Icon"), nullptr);
    EXPECT_EQ(hat.shoe.Get(), FindComponent<Shoe>(&hat, "Brim"));

    Shoe& shoe = Spawn<Shoe>();
    shoe.Object().AddChild("Lace");
    const Transform* shoeCopy = ObjectUtil::Instantiate<Transform>(&shoe, hat.GetTransform());
    ASSERT_NE(shoeCopy, nullptr);
    EXPECT_EQ(shoeCopy->Parent(), &hat.GetTransform());
    EXPECT_NE(shoeCopy->Find("Lace"), nullptr);
}

TEST_F(Objects, FailedCopiesSayWhy) {
    EXPECT_EQ(ObjectUtil::LoadAndInstantiate<Hat>("nowhere", nullptr), nullptr);
    EXPECT_EQ(ObjectUtil::Instantiate<Hat>(nullptr, nullptr), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("프리팹을 찾을 수"), HasSubstr("생성에 실패했습니다. type: ")));
    const engine::Ref<Shoe> gone = Spawn<Shoe>();
    engine::DestroyImmediate(gone->Object());
    EXPECT_EQ(ObjectUtil::Instantiate(gone, nullptr), nullptr);
    EXPECT_EQ(ObjectUtil::LoadAndInstantiate<Shoe>("UI/Item_3", nullptr), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("프리팹을 찾을 수"), HasSubstr("해당 컴포넌트를")));
    EXPECT_NE(engine::FindObjectOfType<Hat>(), nullptr);

    EXPECT_EQ(ObjectUtil::Instantiate<Glass>(&Spawn<Glass>(), nullptr), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cracked"), EndsWith("생성에 실패했습니다."),
                                          HasSubstr("생성에 실패했습니다. type: ")));
    EXPECT_EQ(engine::FindObjectsOfType<Glass>().size(), 1U);
}

TEST_F(Objects, TheLoaderLooksEachPrefabUpOnceAndWakesNothing) {
    PrefabLoader& loader = PrefabLoader::Instance();
    loader.AddResourcePathes({typeid(Hat)}, {"a", "b"});
    EXPECT_EQ(loader.GetPrefab<Hat>(3), nullptr);
    loader.AddResourcePathes({typeid(Hat), typeid(Shoe)}, {"UI/Item_{0}", "UI/Item_{0}"});
    EXPECT_EQ(loader.GetPrefab<Shoe>(3), nullptr);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("매개변수"), EndsWith("type: Hat"), EndsWith("Shoe,  path: UI/Item_3")));

    builds = 0;
    EXPECT_NE(loader.GetPrefab<Hat>(3), nullptr);
    loader.GetPrefab<Hat>(3);
    EXPECT_EQ(builds, 1);
    loader.ClearAllPrefabs<Hat>();
    loader.GetPrefab<Hat>(3);
    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(Logged("a hat woke") || engine::FindObjectOfType<Hat>(true));
    EXPECT_NE(ObjectUtil::LoadAndInstantiate<Hat>(3, nullptr), nullptr);
}

TEST_F(Objects, TheCacheKnowsAssetsByTheirShortPathAndUnloadsThem) {
    engine::Resources::OverrideText("Sprites.atlas", R"({"sprites": {"a": {"size": [4, 4]}}})");
    CachedAsset<engine::Sprite> sprites("Sprites");
    const std::vector<std::string> paths{"a", "b", ""};
    sprites.Caching(&paths);
    EXPECT_THAT(TakeErrors(), ElementsAre("Get : Sprites/b는 존재하지 않는 Asset 입니다.", "Get : 가 Empty 입니다."));
    EXPECT_TRUE(sprites.IsCached("a") && !sprites.IsCached("Sprites/a") && !sprites.IsCached("b"));

    const std::weak_ptr<engine::Sprite> sprite = sprites.Get("a");
    CachedAsset<engine::Texture>().Clear();
    EXPECT_EQ(engine::Resources::LoadSprite("Sprites/a"), sprite.lock());
    EXPECT_TRUE(sprites.Remove("a"));
    EXPECT_TRUE(sprite.expired());
    EXPECT_FALSE(sprites.Remove("a"));

    EXPECT_EQ(CachedAsset<Hat>("UI/").Get("Item_3"), CachedAsset<GameObject>().Get("UI/Item_3"));
}

}  // namespace
