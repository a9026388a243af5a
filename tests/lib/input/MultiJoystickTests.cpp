/*
 * Tests how several fingers are shared out among several sticks. TouchIndexer gives each finger a
 * slot number, and MultiJoystick uses that number to choose the stick the finger drives. Pointer
 * events are injected and then take effect when a frame runs, in the order they were injected.
 */
#include "JoystickTestSupport.h"
#include "engine/core/GameObject.h"
#include "lib/input/MultiJoystick.h"
#include "lib/input/TouchIndexer.h"

using namespace Engine;
using JoystickTests::EventLog;
using Kiv::Inputs::MultiJoystick;
using Kiv::Inputs::TouchIndexer;

TEST(TouchIndexer, FingersTakeTheLowestFreeSlotAndTheListNeverShrinks) {
  TouchIndexer indexer;
  EXPECT_EQ(indexer.StartTouch(7), 0);
  EXPECT_EQ(indexer.StartTouch(3), 1);
  EXPECT_EQ(indexer.StartTouch(9), 2);
  // This frees slot 0 but moves nobody: finger 9 keeps slot 2, so a finger never changes sticks in
  // the middle of a drag.
  indexer.EndTouch(7);
  indexer.EndTouch(42); // never recorded
  EXPECT_EQ(indexer.GetTouchIndex(7), -1);
  EXPECT_EQ(indexer.GetTouchIndex(9), 2);
  EXPECT_EQ(indexer.StartTouch(5), 0);
  indexer.EndTouch(9);
  EXPECT_EQ(indexer.SlotCount(), 3u);
  // Slots 0 and 1 are held by fingers 5 and 3, so the slot that finger 9 left is the lowest free
  // one.
  EXPECT_EQ(indexer.StartTouch(11), 2);
}

class MultiJoystickTest : public JoystickTests::InputFixture {
protected:
  void SetUp() override {
    InputFixture::SetUp();
    _multi = GameObject::Create("Sticks")->AddComponent<MultiJoystick>();
    // Up to 10 pixels count as zero and 50 or more as full strength. A drag of 30 pixels therefore
    // gives (30 - 10) / (50 - 10) = 0.5.
    _multi->AddJoystick({10.0f, 50.0f, 60.0f});
    _multi->AddJoystick({10.0f, 50.0f, 60.0f});
  }
  glm::vec2 Value(int index) { return _multi->Item(index)->NormalizedAdjustedPosition(); }
  MultiJoystick* _multi = nullptr;
};

TEST_F(MultiJoystickTest, FingersDriveTheSticksOfTheirSlots) {
  // Two sticks exist, so -1 and 2 are just outside the valid range and give null.
  EXPECT_EQ(_multi->Item(-1), nullptr);
  EXPECT_EQ(_multi->Item(2), nullptr);
  Input::InjectPointerDown(0, {100, 100}); // A: slot 0
  Input::InjectPointerDown(1, {900, 100}); // B: slot 1
  Input::InjectPointerMove(0, {130, 100});
  Input::InjectPointerMove(1, {900, 70});
  Frame();
  EXPECT_NEAR(Value(0).x, 0.5f, 1e-5f);
  EXPECT_NEAR(Value(1).y, -0.5f, 1e-5f);

  EventLog first(*_multi->Item(0));
  // The lift must come before the new finger's press. In the other order slot 0 would still be
  // taken, and C would get slot 2, which has no stick.
  Input::InjectPointerUp(0, {130, 100});   // A lifts
  Input::InjectPointerDown(2, {400, 400}); // C takes slot 0
  Input::InjectPointerMove(2, {400, 450});
  Frame();
  // The log was attached after A's drag, so the first thing it sees is the release, with the value
  // A still held.
  EXPECT_EQ(first.Lines.front(), "before 0.50,0.00");
  EXPECT_TRUE(first.Has("released"));
  EXPECT_NEAR(Value(0).y, 1.0f, 1e-5f);
  EXPECT_NEAR(Value(1).y, -0.5f, 1e-5f);
}

TEST_F(MultiJoystickTest, AThirdFingerIsTrackedButMovesNothing) {
  EventLog a(*_multi->Item(0));
  EventLog b(*_multi->Item(1));
  Input::InjectPointerDown(0, {100, 100});
  Input::InjectPointerDown(1, {200, 100});
  Frame();
  // Drop the two "started" lines, so that anything found later comes from the third finger.
  a.Lines.clear();
  b.Lines.clear();
  Input::InjectPointerDown(2, {300, 100});
  Input::InjectPointerMove(2, {350, 100});
  Input::InjectPointerUp(2, {350, 100});
  Frame();
  EXPECT_TRUE(a.Lines.empty());
  EXPECT_TRUE(b.Lines.empty());
  // Its slot was freed: the next finger after A lifts still gets slot 0.
  Input::InjectPointerUp(0, {100, 100});
  Input::InjectPointerDown(3, {500, 500});
  Frame();
  // A's release is logged before this line, which comes last because the new finger went down
  // after the lift.
  EXPECT_EQ(a.Lines.back(), "started 500,500");
}

TEST_F(MultiJoystickTest, UpOfAnUnknownPointerReleasesNothing) {
  Input::InjectPointerDown(0, {100, 100});
  Input::InjectPointerMove(0, {140, 100});
  Frame();
  EventLog log(*_multi->Item(0));
  // Called directly with a pointer that never went down, so it has no slot and finger 0 keeps its
  // stick.
  _multi->OnPointerUp(PointerEvent{5, {0, 0}});
  EXPECT_TRUE(log.Lines.empty());
  EXPECT_GT(Value(0).x, 0.0f);
}

TEST_F(MultiJoystickTest, RaisesOnUpdateForEveryStickInOrder) {
  std::vector<int> order;
  _multi->Item(0)->OnUpdate().Subscribe([&](glm::vec2) { order.push_back(0); });
  _multi->Item(1)->OnUpdate().Subscribe([&](glm::vec2) { order.push_back(1); });
  // No finger is down, which shows that the update event does not depend on input.
  Frame();
  EXPECT_EQ(order, (std::vector<int>{0, 1}));
}
