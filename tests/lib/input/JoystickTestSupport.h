/*
 * Shared support for the joystick tests: a log that turns a stick's events into lines of text, and
 * a fixture that resets the runtime around each test. Tests compare those lines to check both the
 * order and the values of events.
 */
#pragma once
#include "engine/core/FrameLoop.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/detail/InputEvents.h"
#include "lib/input/IJoystick.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace JoystickTests {

// Writes what a stick raises as lines such as "changed 0.50,0.00", in order.
struct EventLog {
  std::vector<std::string> Lines;
  // The callbacks capture this log and the stick by address, so neither may move or be destroyed
  // while events can still be raised.
  explicit EventLog(Kiv::Inputs::IJoystick& stick) {
    stick.OnInputStarted().Subscribe([this](glm::vec2 p) { Lines.push_back(fmt::format("started {},{}", p.x, p.y)); });
    stick.OnInputChanged().Subscribe(
        [this](glm::vec2 v) { Lines.push_back(fmt::format("changed {:.2f},{:.2f}", v.x, v.y)); });
    stick.OnInputBeforeRelease().Subscribe([this, &stick] {
      // The stick still holds its last position at this point, and it is zeroed by the time the
      // release is over.
      const glm::vec2 v = stick.NormalizedAdjustedPosition();
      Lines.push_back(fmt::format("before {:.2f},{:.2f}", v.x, v.y));
    });
    stick.OnInputReleased().Subscribe([this] { Lines.push_back("released"); });
  }
  bool Has(const std::string& prefix) const {
    for (const auto& line : Lines)
      if (line.rfind(prefix, 0) == 0) return true;
    return false;
  }
};

class InputFixture : public ::testing::Test {
protected:
  void SetUp() override { Engine::Runtime::Reset(); }
  void TearDown() override { Engine::Runtime::Reset(); }
  static void Frame() { Engine::FrameLoop::RunFrame(1.0f / 60.0f); }
};

} // namespace JoystickTests
