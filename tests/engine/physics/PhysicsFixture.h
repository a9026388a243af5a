/*
 * Gives each physics test a fresh runtime, default layers and a known gravity, along with helpers
 * that build objects and advance time. The helpers hand out plain pointers that the tests use but
 * do not delete.
 */
#pragma once
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/detail/PhysicsWorld.h"

#include <gtest/gtest.h>
#include <string>

namespace PhysicsTests {

class PhysicsTest : public ::testing::Test {
protected:
  // A fixture that overrides this must call it before its own setup, as the resets here would undo
  // layer names set earlier.
  void SetUp() override {
    Engine::Runtime::Reset();
    Engine::Layers::ResetToDefaults();
    Engine::Physics::SetGravity({0.0f, -9.81f, 0.0f});
  }
  void TearDown() override { Engine::Runtime::Reset(); }

  static float Dt() { return Engine::Time::FixedDeltaTime(); }
  // One frame of exactly one fixed step each.
  static void Steps(int n) {
    for (int i = 0; i < n; ++i) Engine::FrameLoop::RunFrame(Dt());
  }

  // The position goes to SetPosition even when there is a parent, not to SetLocalPosition.
  static Engine::GameObject* Object(const std::string& name, const glm::vec3& position,
                                    Engine::Transform* parent = nullptr) {
    auto* go = Engine::GameObject::Create(name, parent);
    go->GetTransform().SetPosition(position);
    return go;
  }
  // Static because no Rigidbody is added. size is the full edge length, so a unit box reaches 0.5
  // from its centre.
  static Engine::BoxCollider* StaticBox(const std::string& name, const glm::vec3& position,
                                        const glm::vec3& size = glm::vec3(1.0f)) {
    auto* box = Object(name, position)->AddComponent<Engine::BoxCollider>();
    box->SetSize(size);
    return box;
  }
  // Returns the body and not the collider; gravity acts on it unless the test turns it off.
  static Engine::Rigidbody* Ball(const std::string& name, const glm::vec3& position, float radius = 0.5f) {
    auto* go = Object(name, position);
    go->AddComponent<Engine::SphereCollider>()->SetRadius(radius);
    return go->AddComponent<Engine::Rigidbody>();
  }
};

} // namespace PhysicsTests
