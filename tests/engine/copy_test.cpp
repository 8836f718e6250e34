/*
 * Copies live objects with Instantiate and checks that the copy has the original's present state,
 * that Refs into the copied tree lead to the copy's own parts, and that Refs to things outside it
 * stay as they were. Small component types each stand for one difficulty, such as a member that
 * cannot be copied, a copy constructor that throws or one that makes further objects. The tests
 * build an object from these, change it, copy it and then look at both sides, since the original
 * must not change. Witness and Listed keep static state that outlives a test, so the tests reset
 * it before relying on it.
 */
#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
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

// Holds Refs in several forms that a copy has to redirect: plain, in a vector, in an optional and
// captured inside a function. Awake() notes whether the hand was already below this object, which
// in a copy is true only if the Refs were redirected before the hooks ran.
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
    // A unique_ptr member deletes the implicit copy constructor, so the compiler itself can tell
    // that this type is not copyable.
    std::unique_ptr<int> locket = std::make_unique<int>(1);
};

// What it holds cannot be copied either, though the language cannot tell.
struct Album : Component, NotCopied {
    // A vector claims to be copyable whatever its elements are, and copying one of unique_ptrs
    // fails only when it is compiled. The NotCopied base says what a type trait would get wrong.
    std::vector<std::unique_ptr<int>> pages;
};

// A copy starts its own drawer.
struct Desk : Component {
    // Fresh gives the copy an empty value in place of a copied one, so the component stays
    // copyable despite the unique_ptrs. The plain member beside it is copied as usual.
    Fresh<std::vector<std::unique_ptr<int>>> drawer;
    int legs = 4;
};

// Sets its Refs in the body of its copy constructor, after they were made empty.
struct Puppet : Component {
    Puppet() = default;
    Puppet(const Puppet& other) : Component(other) {
        // These are assignments to Refs that already exist, not initialisations, so redirecting
        // has to work for both ways of filling a Ref.
        hand = other.hand;
        strings = other.strings;
        keepsake = other.keepsake;
        stage = other.stage;
    }

    Ref<Transform> hand;
    std::vector<Ref<Transform>> strings;
    Ref<Keepsake> keepsake;
    Ref<GameObject> stage;
};

// Counts the hooks that run on its instances.
struct Witness : Component {
    void Awake() override { ++wakes; }
    void Update() override { ++updates; }
    // Shared by all instances and never reset here; a test sets them to zero after its originals
    // have woken.
    static inline int wakes = 0, updates = 0;
};

// Its copy throws once the components before it have been copied.
struct Brittle : Component {
    Brittle() = default;
    // The Component base is already built when this throws, so the copy is abandoned halfway
    // through an object.
    Brittle(const Brittle& other) : Component(other) { throw std::runtime_error("the glaze cracked"); }
};

// Dances on a call, until told to stop.
struct Dancer : Component {
    void Begin() { dance = StartCoroutine(Dance()); }
    void Halt() { dance->Stop(); }
    bool IsDancing() const { return dance->IsRunning(); }

    Routine Dance() {
        // Takes one step, then hands control back until the next frame, so steps counts the frames
        // danced. The loop has no end of its own and stops through the handle.
        for (;;) {
            ++steps;
            co_yield NextFrame{};
        }
    }

    // A copied handle would let the copy's Halt() stop the original's dance; a fresh one refers to
    // no routine.
    Fresh<RoutineHandle> dance;
    int steps = 0;
};

// Wakes on its own, so that a copy has not woken because its original did.
struct Sleeper : Component {
    void Awake() override { woke = true; }
    Fresh<bool> woke;
};

// Its copy constructor makes objects, whose components the engine lists as they come.
struct Maker : Component {
    Maker() = default;
    Maker(const Maker& other) : Component(other) {
        // Several objects are made in the middle of the copy, so that a list the engine keeps
        // meanwhile has to grow.
        for (int i = 0; i < 8; ++i) GameObject::Create("side").AddComponent<Sleeper>();
    }
};

// Lists itself, and each copy of it, in a list outside any object.
struct Listed : Component {
    Listed() { roll.emplace_back(this); }
    Listed(const Listed& other) : Component(other) { roll.emplace_back(this); }
    // Both constructors add to this list, so it can grow, and move the Refs it holds, while a copy
    // is being constructed.
    static inline std::vector<Ref<Component>> roll;
};

const Template kDoll{"doll", [](GameObject& root) {
                         Doll& doll = root.AddComponent<Doll>();
                         doll.hand = root.AddChild("arm").AddChild("hand").GetTransform();
                         doll.label = root.AddChild("label").AddComponent<Text>("made");
                         doll.self = doll;
                         // The function captures a Ref by value and not a pointer to the doll, so
                         // the Ref inside the copied function can be led to the copied hand.
                         doll.reach = [hand = doll.hand] { return hand.Get(); };
                     }};

// Names the direct children in order, so one comparison shows missing, extra and misplaced
// children.
std::vector<std::string> ChildNames(const Transform& transform) {
    std::vector<std::string> names;
    for (const Transform* child : transform.Children()) names.push_back(child->Object().Name());
    return names;
}

TEST_F(Copies, ACopyIsOfTheObjectAsItStandsAndLeadsIntoItself) {
    GameObject& stage = GameObject::Create("stage");
    // The doll comes from a template and is then changed throughout. Running the builder again
    // would give "made" and "calm", so the checks below tell a copy of the live object from a
    // rebuilt one.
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
    // The arm is switched off, not the hand, so the copied hand has to be inactive through its
    // parent.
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
    // The stage is not part of what was copied, so this Ref still leads to the same object, even
    // though the copy now hangs below it.
    EXPECT_EQ(copy.stage.Get(), &stage);
    EXPECT_EQ(copy.self->Get(), &copy);
    EXPECT_EQ(copy.reach(), copy.hand.Get());

    const GameObject& copiedHat = root.Find("hat")->Object();
    EXPECT_EQ(copiedHat.Layer(), 5);
    EXPECT_EQ(copiedHat.Tag(), "worn");
    EXPECT_EQ(copiedHat.GetTransform().LocalPosition(), Vector3(3, 4, 0));
    EXPECT_EQ(copiedHat.GetTransform().SizeDelta(), Vector2(20, 10));
    // Both elements lead to the copy's texts, in the original order, although the vector holds
    // them as the base type Component.
    EXPECT_THAT(copy.worn, ElementsAre(Ref<Component>(copiedHat.GetComponent<Text>()), Ref<Component>(copy.label)));

    // The original keeps its own.
    EXPECT_EQ(doll.hand.Get(), doll.GetTransform().Find("arm/hand"));
    EXPECT_EQ(doll.self->Get(), &doll);
    EXPECT_EQ(doll.reach(), doll.hand.Get());
    EXPECT_EQ(doll.label->GetText(), "changed");
    // Changing the copy's text shows that the two labels are separate components and not one that
    // is shared.
    copy.label->SetText("copied");
    EXPECT_EQ(doll.label->GetText(), "changed");
    EXPECT_THAT(ChildNames(doll.GetTransform()), ElementsAre("arm", "label", "hat"));
}

TEST_F(Copies, AnObjectBuiltInPlaceCopiesBelowItselfAndWithoutWhatCannotBeCopied) {
    Doll& doll = Spawn<Doll>();
    doll.Object().AddComponent<Keepsake>();
    doll.Object().AddComponent<Album>().pages.push_back(std::make_unique<int>(2));
    Desk& desk = doll.Object().AddComponent<Desk>();
    desk.drawer->push_back(std::make_unique<int>(3));
    desk.legs = 3;
    AudioSource& voice = doll.Object().AddComponent<AudioSource>();
    voice.SetVolume(0.5F);
    voice.SetLoop(true);
    doll.hand = doll.Object().AddChild("hand").GetTransform();

    // The new parent lies inside the tree being copied. The copy must hold the tree as it was
    // before the copy was attached; otherwise the copied hand would contain a copy in turn,
    // without end.
    const GameObject& copy = Instantiate(doll.Object(), doll.hand.Get());
    // A component that cannot be copied is left out with an error naming it, in the order the
    // components were added, and the rest of the object is still copied.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(AllOf(StartsWith("'object' is copied without"), HasSubstr("Keepsake, which cannot")),
                            AllOf(StartsWith("'object' is copied without"), HasSubstr("Album, which cannot"))));
    EXPECT_EQ(copy.GetComponent<Keepsake>(), nullptr);
    EXPECT_EQ(copy.GetComponent<Album>(), nullptr);
    EXPECT_TRUE(copy.GetComponent<Desk>()->drawer->empty() && copy.GetComponent<Desk>()->legs == 3);
    EXPECT_EQ(*desk.drawer->front(), 3);
    EXPECT_EQ(copy.GetTransform().Parent(), doll.hand.Get());
    EXPECT_THAT(ChildNames(copy.GetTransform()), ElementsAre("hand"));
    EXPECT_EQ(copy.GetComponent<Doll>()->hand.Get(), copy.GetTransform().Find("hand"));
    const AudioSource& copiedVoice = *copy.GetComponent<AudioSource>();
    EXPECT_EQ(copiedVoice.Volume(), 0.5F);
    EXPECT_TRUE(copiedVoice.Loop() && !copiedVoice.IsPlaying());
    EXPECT_THAT(ChildNames(doll.GetTransform()), ElementsAre("hand"));
}

TEST_F(Copies, EveryRefInTheCopyLeadsIntoItHoweverItsConstructorWasWritten) {
    GameObject& stage = GameObject::Create("stage");
    Puppet& puppet = Spawn<Puppet>();
    puppet.keepsake = puppet.Object().AddComponent<Keepsake>();
    puppet.hand = puppet.Object().AddChild("hand").GetTransform();
    // One entry leads to a child and one to the puppet's own transform, so the root of the copy
    // has to be matched as well as what lies below it.
    puppet.strings = {puppet.hand, puppet.GetTransform()};
    puppet.stage = stage;

    Puppet& copy = *Instantiate(puppet.Object()).GetComponent<Puppet>();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Keepsake, which cannot be copied")));
    Transform& root = copy.GetTransform();
    EXPECT_EQ(copy.hand.Get(), root.Find("hand"));
    EXPECT_THAT(copy.strings, ElementsAre(Ref<Transform>(root.Find("hand")), Ref<Transform>(root)));
    // What was left out is not reached in the original either.
    EXPECT_EQ(copy.keepsake.Get(), nullptr);
    // The Ref reaches nothing but still has an identity, which sets it apart from a Ref that was
    // never filled.
    EXPECT_NE(copy.keepsake.Identity(), nullptr);
    EXPECT_EQ(copy.stage.Get(), &stage);
    EXPECT_EQ(puppet.hand.Get(), puppet.GetTransform().Find("hand"));
    EXPECT_NE(puppet.keepsake.Get(), nullptr);
}

TEST_F(Copies, AThrowMidCopyLeavesNoCopyAndTheOriginalAsItWas) {
    GameObject& stage = GameObject::Create("stage");
    Doll& doll = *Instantiate(kDoll, &stage.GetTransform()).GetComponent<Doll>();
    doll.Object().AddComponent<Witness>();
    doll.hand->Object().AddComponent<Witness>();
    GameObject& vase = doll.Object().AddChild("vase");
    // The witnesses on the doll and the hand come before this component and the one on the vase
    // comes after it, so the throw falls between them.
    vase.AddComponent<Brittle>();
    vase.AddComponent<Witness>();
    // The originals have woken by now, so a wake counted from here on would come from the failed
    // copy.
    Witness::wakes = Witness::updates = 0;

    // The exception does not leave Instantiate: it is reported as an error, and a reference is
    // returned all the same. Holding the result in a Ref shows that the object behind it is gone.
    const Ref<GameObject> copy = &Instantiate(doll.Object(), &stage.GetTransform());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("the glaze cracked")));
    EXPECT_FALSE(copy);
    EXPECT_EQ(stage.GetTransform().ChildCount(), 1);
    EXPECT_EQ(GameObject::Find("doll"), &doll.Object());
    RunFrames(2);
    EXPECT_EQ(Witness::wakes, 0);
    // Three original witnesses over two frames make 6. A larger number would mean that parts of
    // the failed copy were still being updated.
    EXPECT_EQ(Witness::updates, 6);
    EXPECT_EQ(doll.hand.Get(), doll.GetTransform().Find("arm/hand"));
    EXPECT_EQ(doll.self->Get(), &doll);
    EXPECT_THAT(ChildNames(doll.GetTransform()), ElementsAre("arm", "label", "vase"));
}

TEST_F(Copies, ACopyPlaysAndRunsNothingOfTheOriginals) {
    Dancer& dancer = Spawn<Dancer>();
    AudioSource& voice = dancer.Object().AddComponent<AudioSource>();
    voice.SetClip(Resources::LoadClip("Sounds/bgm"));
    voice.SetLoop(true);
    voice.SetVolume(0.5F);
    auto& picture = dancer.Object().AddComponent<SpriteRenderer>();
    picture.sortingOrder = 3;
    // A second drawable with the same sorting order arrives between the original and the copy, so
    // the last check can tell the copy's own arrival from a place taken over from the original.
    Spawn<SpriteRenderer>().sortingOrder = 3;
    voice.Play();
    dancer.Begin();
    // If the original were silent or still, the checks that the copy is not playing or dancing
    // would prove nothing.
    ASSERT_TRUE(voice.IsPlaying() && dancer.IsDancing());

    const GameObject& copy = Instantiate(dancer.Object());
    Dancer& copiedDancer = *copy.GetComponent<Dancer>();
    const AudioSource& copiedVoice = *copy.GetComponent<AudioSource>();
    EXPECT_FALSE(copiedVoice.IsPlaying());
    EXPECT_TRUE(copiedVoice.Loop() && copiedVoice.Volume() == 0.5F && copiedVoice.Clip() == voice.Clip());
    EXPECT_FALSE(copiedDancer.IsDancing());
    // Stopping the copy, which has no routine, must do nothing and leave the original's dance
    // running.
    copiedDancer.Halt();
    RunFrames(2);
    EXPECT_TRUE(voice.IsPlaying() && dancer.IsDancing());
    // The copy took over the step count of that moment and stands still, while the original takes
    // one more step in each of the two frames.
    EXPECT_EQ(dancer.steps, copiedDancer.steps + 2);
    EXPECT_FALSE(copiedVoice.IsPlaying());
    // A copied drawable arrives when it is first enabled: in front of what was there before it.
    EXPECT_EQ(Drawable::Sorted().back(), copy.GetComponent<SpriteRenderer>());
}

TEST_F(Copies, RefsThatACopyConstructorMovesOutsideTheCopyStayAsTheyWere) {
    // The engine's list of what a builder made grows as a copy constructor makes objects: the original, made by the
    // same builder, still wakes.
    Sleeper* original = nullptr;
    Sleeper* copy = nullptr;
    // The copy is made while the builder is still running, so the original's sleeper has not woken
    // yet and is still waiting in the engine's list.
    Instantiate(Template{"shelf", [&](GameObject& shelf) {
                             GameObject& model = shelf.AddChild("model");
                             original = &model.AddComponent<Sleeper>();
                             model.AddComponent<Maker>();
                             copy = Instantiate(model, &shelf.GetTransform()).GetComponent<Sleeper>();
                         }});
    EXPECT_TRUE(*original->woke);
    EXPECT_TRUE(*copy->woke);

    // A list of the game's own, grown by a copy constructor, keeps leading to the original.
    Listed::roll.clear();
    // With room for one entry, the copy's own entry makes the vector grow during the copy
    // constructor. The original's Ref is then moved to new storage, and must not be taken for a
    // Ref of the copy and redirected.
    Listed::roll.reserve(1);
    Listed& listed = Spawn<Listed>();
    Listed& listedCopy = *Instantiate(listed.Object()).GetComponent<Listed>();
    EXPECT_THAT(Listed::roll, ElementsAre(Ref<Component>(listed), Ref<Component>(listedCopy)));
    // The list is static, so it is emptied here to leave no Refs to this test's objects behind.
    Listed::roll.clear();
}

}  // namespace
