/*
 * Tests the movers that take their targets by key: two versions of the transformer and the camera
 * controller. Markers hold the poses, curves shape the way, and both are found by name in lists
 * that SetUp fills, with gaps left in on purpose. A test starts changes and then steps time by
 * fractions that add up exactly, so positions can be compared at the middle and the end of a move.
 * Completion callbacks are counted in done, and refusals are read back as logged errors.
 */
#include "animation/keyed/camera_controller.h"
#include "animation/keyed/simple_transformer.h"
#include "animation/keyed/simple_transformer2.h"
#include "engine/render/camera.h"
#include "kit_fixture.h"

using namespace engine;
using namespace Varnolt::Util::SimpleTF;
using namespace Varnolt::Util::SimpleCC;
using testing::ElementsAre;
using enum SimpleTransformer2::EOption;
using enum SimpleTransformer2::EUpdateOption;

namespace {

class Keyed : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        target = Node();
        end = Marker("end", {8, 0, 0});
        end->SetEulerAngles({0, 0, 90});
        end->SetLocalScale(Vector3(3));
        Marker("up", {0, 8, 0});
        Marker("twice", {1, 0, 0});
        Marker("twice", {2, 0, 0});
        // An empty reference at the end of the list; lookups have to pass over it. The missing
        // curve in the animator's list below serves the same purpose.
        markers.emplace_back();

        animator = Spawn<SimpleTransformer2>();
        animator->_infos = markers;
        animator->_curves = {curves[0], std::nullopt, curves[1]};
        first = Spawn<SimpleTransformer>();
        first->_target = target;
        first->_infos = markers;
        first->_curves = curves;
    }

    Transform& Marker(std::string key, Vector3 position) {
        return markers.emplace_back(Node(position).Object().AddComponent<SimpleTransformInfo>(key))->GetTransform();
    }

    // "over" climbs to 3, so at half time it stands at 1.5, past the end of a move unless the
    // value is clamped.
    std::vector<Varnolt::Util::KeyedCurve> curves{{"line", Ramp()}, {"over", Ramp(3)}};
    std::vector<Ref<SimpleTransformInfo>> markers;
    Ref<Transform> target, end;
    Ref<SimpleTransformer2> animator;
    Ref<SimpleTransformer> first;
};

TEST_F(Keyed, AnOptionChangesItsChannelsAlone) {
    // The bits 1, 2 and 4 stand for position, rotation and scale. 9 adds a bit that has no
    // channel: it must still move the position, though 8 alone is refused elsewhere.
    for (const int bits : {1, 2, 3, 4, 5, 6, 7, 9}) {
        SCOPED_TRACE(bits);
        const auto option = static_cast<SimpleTransformer2::EOption>(bits);
        // With option 5 at half time, x is 4 and the scale is 2, while the angle stays 0.
        const auto expectAt = [bits](const Transform& node, float t) {
            EXPECT_NEAR(node.Position().x, bits & 1 ? 8 * t : 0, 1e-3);
            EXPECT_NEAR(node.EulerAngles().z, bits & 2 ? 90 * t : 0, 1e-3);
            EXPECT_NEAR(node.LocalScale().y, bits & 4 ? 1 + 2 * t : 1, 1e-3);
        };
        Transform &timed = Node(), &immediate = Node();
        animator->Change(timed, option, 0.5F, "end", "line", CountDone());
        animator->ChangeImmediate(immediate, option, "end");
        expectAt(immediate, 1);
        Step(0.25);
        expectAt(timed, 0.5F);
        Step(0.25);
        expectAt(timed, 1);
        // Reading and clearing in one step makes each pass prove its own single callback.
        EXPECT_EQ(std::exchange(done, 0), 1);
    }
}

TEST_F(Keyed, AChangeFollowsItsEndAndOvershootsOnlyUnclamped) {
    Transform& loose = Node();
    animator->Change(target, Position, 1, "up", "end", "over");
    animator->Change(loose, Position, 1, "end", "over", nullptr, false);
    // The start marker applies at once, before any step.
    EXPECT_THAT(target->Position(), IsAt(0, 8, 0));
    // Moved after both changes began, and both must head for the new place. At half time the curve
    // gives 1.5: clamped, that is the end at 10; unclamped, it is 15.
    end->SetPosition({10, 0, 0});
    Step(0.25, 2);
    EXPECT_THAT(target->Position(), IsAt(10, 0, 0));
    EXPECT_THAT(loose.Position(), IsAt(15, 0, 0));
}

TEST_F(Keyed, LookupsDifferOnDuplicates) {
    // With two markers of the same key, the second version takes the last one and the first
    // version takes the first.
    EXPECT_EQ(animator->GetPosition("twice").x, 2);
    first->ChangePositionImmediate("twice");
    EXPECT_EQ(target->Position().x, 1);
    EXPECT_THAT(animator->GetRotation("end"), IsAt(0, 0, 90));
    EXPECT_EQ(animator->GetScale("nowhere"), Vector3());
}

TEST_F(Keyed, RefusalsAreLoggedInOrderAndCallBack) {
    animator->ChangeImmediate(target, Position, "");
    animator->ChangeImmediate(target, Position, "x");
    // The target is checked ahead of the keys, and the curve's key ahead of the start marker, so
    // the messages show which check comes first. The six calls that take a callback get it even
    // though they are refused.
    animator->Change(nullptr, Position, 1, "", "", CountDone());
    animator->Change(target, Position, 1, "x", "y", "", CountDone());
    animator->Change(target, Position, 1, "x", "y", "z", CountDone());
    animator->Change(target, static_cast<SimpleTransformer2::EOption>(8), 1, "end", "line", CountDone());
    animator->ChangePositionBezier(target, PerFrame, 1, "", "end", "line", CountDone());
    animator->ChangePositionBezier(target, PerFrame, 1, "up", "y", "z", CountDone());
    EXPECT_THAT(TakeErrors(),
                ElementsAre("[SimpleTransformer2.ChangeImmediate] 변경할 정보의 키가 없습니다.",
                            "[SimpleTransformer2.ChangeImmediate] 해당 키의 정보를 찾을 수 없습니다. key: x",
                            "[SimpleTransformer2.Change] 타겟을 찾을 수 없습니다.",
                            "[SimpleTransformer2.Change] 커브 정보의 키가 없습니다.",
                            "[SimpleTransformer2.Change] 시작 정보를 찾을 수 없습니다. key: x",
                            "[SimpleTransformer2.Change] 해당 옵션을 실행할 수 없습니다. option: 8",
                            "[SimpleTransformer2.ChangeBezier] 중간 정보의 키가 없습니다.",
                            "[SimpleTransformer2.ChangeBezier] 끝 정보를 찾을 수 없습니다. key: y"));
    EXPECT_EQ(done, 6);
}

TEST_F(Keyed, ABezierMoveKeepsThePointsThatItDrew) {
    Transform &stepped = Node(), &spread = Node();
    animator->ChangePositionBezier(target, PerFrame, 1, "up", "end", "line", CountDone());
    animator->ChangePositionBezier(stepped, PerPhysicsStep, 1, "up", "end", "line", CountDone());
    animator->ChangeRangePositionBezier(spread, PerFrame, 1, "up", {}, "end", {0, 2, 0}, "line", CountDone());
    // The points were read when the moves began, so moving the marker now must change nothing.
    // Halfway, the curve from the origin through (0, 8) to (8, 0) is at (2, 4).
    end->SetPosition({-50, 0, 0});
    Step(1.0 / 128);
    EXPECT_GT(target->Position().y, 0);
    EXPECT_EQ(stepped.Position().y, 0) << "no fixed step yet";
    Step(1.0 / 128, 63);
    EXPECT_THAT(target->Position(), IsAt(2, 4, 0));
    // Moves with the fixed steps, so it may lag the frame by part of one; the tolerance allows for
    // that.
    EXPECT_THAT(stepped.Position(), IsAt(2, 4, 0, 0.2F));
    Step(0.25, 3);
    EXPECT_EQ(target->Position(), Vector3(8, 0, 0));
    // The range of 2 spreads the end by up to 1 either way, so the move lands near the marker but
    // not on it.
    EXPECT_THAT(spread.Position(), testing::AllOf(IsAt(8, 0, 0, 1), testing::Not(IsAt(8, 0, 0))));
    EXPECT_EQ(done, 3);
}

TEST_F(Keyed, AShakeDecaysOrGrowsOnALevelAndComesHome) {
    // The first ring has the full size of 8 when the shake decays, and 1 when it grows.
    for (const auto& [toSmall, firstRing] : {std::pair(true, 8.0F), {false, 1}}) {
        animator->Shake(target, 0.75F, 3, 8, 0.5F, toSmall);
        // Three legs share 0.75 seconds, 0.25 each. After half a leg the target is halfway to the
        // first ring. At 0.875 it is still on the way home, which ends at 1.
        Step(0.125);
        EXPECT_NEAR(Length(target->Position()), firstRing / 2, 1e-3);
        Step(0.125, 6);
        EXPECT_EQ(target->Position().y, 0);
        EXPECT_NE(target->Position(), Vector3()) << "the way home is a fourth leg";
        Step(0.125);
        EXPECT_EQ(target->Position(), Vector3());
    }
}

TEST_F(Keyed, RoutinesEndQuietlyWithTheirTargetOrMarker) {
    animator->Change(target, Position, 1, "up", "line", CountDone());
    animator->Change(Node(), Position, 1, "end", "line", CountDone());
    animator->ChangePositionBezier(target, PerFrame, 1, "up", "end", "line", CountDone());
    animator->Shake(target, 1, 2, 5);
    first->ChangePosition("up", "line", 0, 1);
    // Removes the target under four running moves, and then the marker that another move is
    // heading for. Their routines have to stop without touching either object and without calling
    // back.
    DestroyImmediate(target->Object());
    DestroyImmediate(end->Object());
    RunSeconds(2);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(animator->GetTransform("end"), nullptr);
}

TEST_F(Keyed, TheFirstVersionRunsOneChangeToAChannel) {
    first->ChangePosition("up", "line", 0, 1);
    // Local and world position share one channel, so this replaces the move above. The refused
    // calls below must leave the running moves alone.
    first->ChangeLocalPosition("end", "line", 0.25F, 0.5F);
    first->ChangeLocalScale("end", "line", 0, 0);
    first->ChangeRotation("end", "over", 0, 1);
    first->ChangePosition("x", "line", 0, 1);
    first->ChangeLocalRotation("end", "y", 0, 1);
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre("[SimpleTF.SimpleTransformer.ChangePosition] 해당 키의 정보를 찾을 수 없습니다. key: x",
                    "[SimpleTF.SimpleTransformer.ChangeLocalRotation] 해당 키의 커브를 찾을 수 없습니다. key: y"));
    // The position is still in its delay of 0.25. After the next step it is halfway through its
    // 0.5 seconds, at 4, while the rotation's curve has passed 1 and is clamped at 90 degrees.
    Step(0.25);
    EXPECT_EQ(target->Position(), Vector3());
    Step(0.25);
    EXPECT_THAT(target->Position(), IsAt(4, 0, 0));
    EXPECT_THAT(target->EulerAngles(), IsAt(0, 0, 90));
    EXPECT_EQ(target->LocalScale(), Vector3(3));
    // Setting the position at once also stops the move under way; otherwise the steps below would
    // carry the target on to the end marker.
    first->ChangePositionImmediate("up");
    Step(0.25, 2);
    EXPECT_EQ(target->Position(), Vector3(0, 8, 0));

    first->_target = nullptr;
    first->ChangeLocalScaleImmediate("end");
    EXPECT_THAT(TakeErrors(),
                ElementsAre("[SimpleTF.SimpleTransformer.ChangeLocalScaleImmediate] 타겟이 지정되지 않았습니다."));
}

// A copy has none of the original's changes: moving its own target leaves the original's move running.
TEST_F(Keyed, ACopyOfTheFirstVersionStopsNoneOfTheOriginalsChanges) {
    first->ChangePosition("up", "line", 0, 1);
    Step(0.25);
    auto& copy = *Instantiate(first->Object()).GetComponent<SimpleTransformer>();
    copy._target = Node();
    copy.ChangePositionImmediate("end");
    copy.ChangeLocalPosition("end", "line", 0, 1);
    // Together with the first step this passes the original's full second, so its move must have
    // reached the marker.
    Step(0.25, 4);
    EXPECT_EQ(target->Position(), Vector3(0, 8, 0));
    EXPECT_EQ(copy._target->Position(), Vector3(8, 0, 0));
}

TEST_F(Keyed, TheCameraFollowsTheCurveAndItsFieldOfViewTheClock) {
    target->Object().SetTag(Camera::kMainTag);
    const Camera& camera = target->Object().AddComponent<Camera>();
    auto& zoomed = end->Object().AddComponent<CameraInfo>();
    zoomed._fieldOfView = 20;
    GameObject& rig = GameObject::Create("rig");
    rig.SetActive(false);
    auto& controller = rig.AddComponent<CameraController>();
    // The first entry's own transform is at the origin, but its camera info sits on the end
    // marker, and the checks below expect that marker's pose. The second entry has no camera info,
    // and the third has neither.
    controller._cameraInfos = {{"near", Node(), zoomed}, {"up", Node({0, 8, 0})}, {"empty"}};
    controller._curveInfos = curves;
    rig.SetActive(true);

    // This move has to outlast the three refused calls that follow it.
    controller.CameraMoveTo("near", "over", 1);
    controller.CameraMoveTo("x", "line", 1);
    controller.CameraMoveTo("empty", "line", 1);
    controller.CameraMoveToImmediate("x");
    EXPECT_EQ(TakeErrors().size(), 3);
    Step(0.25, 2);
    EXPECT_THAT(target->Position(), IsAt(8, 0, 0));
    EXPECT_THAT(target->EulerAngles(), IsAt(0, 0, 90));
    // The position has reached its end early through the clamped curve, but the field of view goes
    // by time alone: 40 is halfway from 60 to 20.
    EXPECT_EQ(camera.fieldOfView, 40);

    // Replaces the first move. With no camera info at its goal, the field of view stays where the
    // stopped zoom left it.
    controller.CameraMoveTo("up", "line", 0.5F);
    Step(0.25, 3);
    EXPECT_EQ(target->Position(), Vector3(0, 8, 0));
    EXPECT_EQ(camera.fieldOfView, 40);

    // An unknown curve does not refuse the move: it logs an error and puts the camera at its goal
    // at once.
    controller.CameraMoveTo("near", "x", 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::EndsWith("카메라를 즉시 이동시킵니다. curve: x")));
    EXPECT_EQ(camera.fieldOfView, 20);
}

}  // namespace
