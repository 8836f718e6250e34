#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/scene/catalog.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace {
using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using Copies = EngineTest;

struct Doll : Component {
    void Awake() override { handWasOwnAtWake = hand && hand->IsChildOf(GetTransform()); }

    Ref<Transform> hand;
    Ref<Text> label;
    Ref<GameObject> stage;
    std::vector<Ref<Component>> worn;
    std::optional<Ref<Doll>> self;
    std::function<Transform*()> reach;
    int size = 1;
    std::string mood = "calm";
    bool handWasOwnAtWake = false;
};

// Nothing can copy what it holds.
struct Keepsake : Component {
    std::unique_ptr<int> locket = std::make_unique<int>(1);
};

const Template kDoll{"doll", [](GameObject& root) {
                         Doll& doll = root.AddComponent<Doll>();
                         doll.hand = root.AddChild("arm").AddChild("hand").GetTransform();
                         doll.label = root.AddChild("label").AddComponent<Text>("made");
                         doll.self = doll;
                         doll.reach = [hand = doll.hand] { return hand.Get(); };
                     }};

std::vector<std::string> ChildNames(const Transform& transform) {
    std::vector<std::string> names;
    for (const Transform* child : transform.Children()) names.push_back(child->Object().Name());
    return names;
}

TEST_F(Copies, ACopyIsOfTheObjectAsItStandsAndLeadsIntoItself) {
    GameObject& stage = GameObject::Create("stage");
    Doll& doll = *Instantiate(kDoll).GetComponent<Doll>();
    doll.stage = stage;
    doll.size = 7;
    doll.mood = "cross";
    doll.label->SetText("changed");
    doll.label->SetEnabled(false);
    GameObject& hat = doll.Object().AddChild("hat");
    hat.SetLayer(5);
    hat.SetTag("worn");
    hat.GetTransform().SetLocalPosition({3, 4, 0});
    hat.GetTransform().SetSizeDelta({20, 10});
    doll.worn = {hat.AddComponent<Text>("hat"), doll.label};
    doll.GetTransform().Find("arm")->Object().SetActive(false);
    doll.hand->SetLocalScale(Vector3(2));
    doll.Object().SetName("Mira");

    const Doll& copy = *Instantiate(doll.Object(), &stage.GetTransform()).GetComponent<Doll>();
    const Transform& root = copy.GetTransform();
    EXPECT_EQ(root.Parent(), &stage.GetTransform());
    EXPECT_EQ(copy.Object().Name(), "Mira");
    EXPECT_EQ(copy.Object().Origin(), doll.Object().Origin());
    EXPECT_THAT(ChildNames(root), ElementsAre("arm", "label", "hat"));
    EXPECT_EQ(copy.size, 7);
    EXPECT_EQ(copy.mood, "cross");
    EXPECT_TRUE(copy.handWasOwnAtWake);

    EXPECT_EQ(copy.hand.Get(), root.Find("arm/hand"));
    EXPECT_EQ(copy.hand->LocalScale(), Vector3(2));
    EXPECT_FALSE(copy.hand->Object().ActiveInHierarchy() || root.Find("arm")->Object().ActiveSelf());
    ASSERT_EQ(copy.label.Get(), root.Find("label")->Object().GetComponent<Text>());
    EXPECT_EQ(copy.label->GetText(), "changed");
    EXPECT_FALSE(copy.label->Enabled());
    EXPECT_EQ(copy.stage.Get(), &stage);
    EXPECT_EQ(copy.self->Get(), &copy);
    EXPECT_EQ(copy.reach(), copy.hand.Get());

    const GameObject& copiedHat = root.Find("hat")->Object();
    EXPECT_EQ(copiedHat.Layer(), 5);
    EXPECT_EQ(copiedHat.Tag(), "worn");
    EXPECT_EQ(copiedHat.GetTransform().LocalPosition(), Vector3(3, 4, 0));
    EXPECT_EQ(copiedHat.GetTransform().SizeDelta(), Vector2(20, 10));
    EXPECT_THAT(copy.worn, ElementsAre(Ref<Component>(copiedHat.GetComponent<Text>()), Ref<Component>(copy.label)));

    // The original keeps its own.
    EXPECT_EQ(doll.hand.Get(), doll.GetTransform().Find("arm/hand"));
    EXPECT_EQ(doll.self->Get(), &doll);
    EXPECT_EQ(doll.reach(), doll.hand.Get());
    EXPECT_EQ(doll.label->GetText(), "changed");
    copy.label->SetText("copied");
    EXPECT_EQ(doll.label->GetText(), "changed");
    EXPECT_THAT(ChildNames(doll.GetTransform()), ElementsAre("arm", "label", "hat"));
}

TEST_F(Copies, AnObjectBuiltInPlaceCopiesBelowItselfAndWithoutWhatCannotBeCopied) {
    Doll& doll = Spawn<Doll>();
    doll.Object().AddComponent<Keepsake>();
    AudioSource& voice = doll.Object().AddComponent<AudioSource>();
    voice.SetVolume(0.5F);
    voice.SetLoop(true);
    doll.hand = doll.Object().AddChild("hand").GetTransform();

    const GameObject& copy = Instantiate(doll.Object(), doll.hand.Get());
    EXPECT_THAT(TakeErrors(),
                ElementsAre(AllOf(StartsWith("'object' is copied without"), HasSubstr("Keepsake, which cannot"))));
    EXPECT_EQ(copy.GetComponent<Keepsake>(), nullptr);
    EXPECT_EQ(copy.GetTransform().Parent(), doll.hand.Get());
    EXPECT_THAT(ChildNames(copy.GetTransform()), ElementsAre("hand"));
    EXPECT_EQ(copy.GetComponent<Doll>()->hand.Get(), copy.GetTransform().Find("hand"));
    const AudioSource& copiedVoice = *copy.GetComponent<AudioSource>();
    EXPECT_EQ(copiedVoice.Volume(), 0.5F);
    EXPECT_TRUE(copiedVoice.Loop() && !copiedVoice.IsPlaying());
    EXPECT_THAT(ChildNames(doll.GetTransform()), ElementsAre("hand"));
}

}  // namespace
