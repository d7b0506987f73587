/*
 * Steps a scene through frames, background and quit, and checks what its behaviours hear and where
 * its nodes lie. The probes of one test append their node's name and the callback to one shared
 * list, so the order of calls across nodes can be compared as a whole. The last two tests run no
 * frames: they set placements, scale and rotation and read the world geometry straight away.
 */
#include "engine/scene/Scene.h"

#include "support/TestRuntime.h"

#include <gmock/gmock.h>

namespace Engine
{
namespace
{
using testing::ElementsAre;
using testing::HasSubstr;

// Notes its callbacks, and does what the test asks in each frame.
class Probe final : public Behaviour
{
public:
    Probe(Node& node, std::vector<std::string>& notes) : Behaviour(node), _notes(notes) {}

    std::function<void()> EachFrame = [] {};

private:
    void Note(const char* what) { _notes.push_back(GetNode().Name + what); }
    void OnStart() override { Note(" start"); }
    // The note differs when time still runs, so an expected "a background" also proves that the
    // frame delta is 0 during the callback.
    void OnBackground() override { Note(GetFacilities().Time.Delta() == 0 ? " background" : " background in time"); }
    void OnReturn() override { Note(" return"); }
    void OnQuit() override { Note(" quit"); }
    void OnDestroy() override { Note(" destroy"); }

    void OnFrame() override
    {
        Note(" frame");
        EachFrame();
    }

    std::vector<std::string>& _notes;
};

struct Scenes : testing::Test
{
    Probe& AddProbe(Node& parent, const char* name) { return parent.AddChild(name).Add<Probe>(Notes); }

    // Declared before Run, so it is destroyed after it: the probes keep a reference to this list
    // and may still write to it while the runtime goes down.
    std::vector<std::string> Notes;
    Testing::TestRuntime Run;
};

// The step under the inactive parent leaves no note, though FindAll still returns the probe. The
// second GoToBackground adds nothing, while Quit from the foreground sends the background call
// first, which is why that note appears twice.
TEST_F(Scenes, ABehaviourStartsOnceWhenItFirstRunsAndHearsOfTheBackgroundEvenWhileDisabled)
{
    Node& parent = Run.Root.AddChild("parent");
    Probe& probe = AddProbe(parent, "a");
    parent.SetActive(false);
    Run.Step();
    EXPECT_THAT(Run.Root.FindAll<Probe>(), ElementsAre(&probe));

    parent.SetActive(true);
    Run.Step(2);
    probe.SetEnabled(false);
    Run.Step();
    Run.Runtime.GoToBackground();
    Run.Runtime.GoToBackground();
    Run.Runtime.ReturnToForeground();
    Run.Runtime.Quit();
    EXPECT_THAT(Notes,
                ElementsAre("a start", "a frame", "a frame", "a background", "a return", "a background", "a quit"));
}

TEST_F(Scenes, NodesMayBeDestroyedAndAddedInMidFrame)
{
    Probe& first = AddProbe(Run.Root, "a");
    Probe& child = AddProbe(first.GetNode(), "b");
    // Taken before the frame, because the reference to the child is of no use once its node is
    // gone.
    const std::weak_ptr<Node> weak = child.GetNode().Weak();
    // Both nodes outlive the callback that destroys them, so the calls after the first Destroy are
    // still valid. Destroying the child again adds no second note, and SetActive does not bring
    // the parent back.
    first.EachFrame = [&] {
        first.GetNode().Destroy();
        child.GetNode().Destroy();
        first.GetNode().SetActive(true);
        AddProbe(Run.Root, "c");
    };
    // Node c is added in the first frame but has only one frame note after two steps, so it first
    // runs in the second. Node b has started, yet is destroyed before its own frame.
    Run.Step(2);
    EXPECT_THAT(Notes, ElementsAre("a start", "b start", "a frame", "a destroy", "b destroy", "c start", "c frame"));
    EXPECT_TRUE(weak.expired());
}

TEST_F(Scenes, AnExceptionInOneBehaviourIsLoggedAndTheOthersRun)
{
    AddProbe(Run.Root, "a").EachFrame = [] { throw std::logic_error("broken"); };
    AddProbe(Run.Root, "b");
    Run.Step();
    EXPECT_EQ(Notes.back(), "b frame");
    EXPECT_THAT(Run.Output.str(), HasSubstr("[Exception] broken\n"));
}

TEST_F(Scenes, PlacementsGiveTheRectanglesThatTheyName)
{
    // Covers x from 100 to 500 and y from 200 to 500, with y pointing up. Fill takes left, top,
    // right and bottom: 100 + 10 = 110, 200 + 40 = 240, 400 - 10 - 30 = 360 and 300 - 20 - 40 =
    // 240.
    Node& parent = Run.Root.AddChild("parent", Placement::At(Anchor::BOTTOM_LEFT, {100, 200}, {400, 300}));
    const std::pair<Placement, Rect> cases[] = {
        {Placement::Fill({10, 20, 30, 40}), {{110, 240}, {360, 240}}},
        {Placement::Top(50, {.Left = 10, .Top = 20}), {{110, 430}, {390, 50}}},
        {Placement::Bottom(50, {.Right = 10, .Bottom = 20}), {{100, 220}, {390, 50}}},
        {Placement::Left(50, Insets::All(10)), {{110, 210}, {50, 280}}},
        {Placement::Right(50, Insets::All(10)), {{440, 210}, {50, 280}}},
        {Placement::At(Anchor::TOP_RIGHT, {-10, -20}, {40, 30}), {{450, 450}, {40, 30}}},
        {{Anchor::LEFT, Anchor::LEFT, {0.25f, 1}, {20, 0}, {40, 30}}, {{110, 320}, {40, 30}}},
    };
    for (const auto& [placement, expected] : cases)
        EXPECT_EQ(parent.AddChild("child", placement).WorldBounds(), expected) << expected.Min.x << expected.Min.y;
}

// The child's offset {20, 0} doubles to {40, 0}, turns counterclockwise to {0, 40} and is added to
// the parent's {50, 50}, which gives {50, 90}. Setting {30, 50} goes the other way: {-20, 0} turns
// back to {0, 20} and halves to {0, 10}.
TEST_F(Scenes, ScaleAndRotationActAboutThePivotAndReachTheChildren)
{
    Node& parent = Run.Root.AddChild("parent", Placement::Centered({100, 100}, {50, 50}));
    Node& child = parent.AddChild("child", Placement::Centered({10, 10}, {20, 0}));
    parent.Scale = {2, 2};
    parent.Rotation = 90;
    EXPECT_LT(SqrLength(child.WorldPosition() - Vec2{50, 90}), 1e-6f);

    child.SetWorldPosition({30, 50});
    EXPECT_LT(SqrLength(child.AnchoredPos - Vec2{0, 10}), 1e-6f);
}
}
}
