#pragma once
#include <cstdint>

namespace Engine {

// Keeps an options object listed in the debug panel while it lives: a component holds it
// so that its options go away with its scene.
class DebugRegistration {
public:
  DebugRegistration() = default;
  explicit DebugRegistration(uint64_t id) : _id(id) {}
  ~DebugRegistration() { Unregister(); }
  DebugRegistration(DebugRegistration&& other) noexcept : _id(other._id) { other._id = 0; }
  DebugRegistration& operator=(DebugRegistration&& other) noexcept;
  DebugRegistration(const DebugRegistration&) = delete;
  DebugRegistration& operator=(const DebugRegistration&) = delete;

  // Removes the options now; later calls do nothing.
  void Unregister();
  bool Registered() const;
  uint64_t Id() const { return _id; }

private:
  uint64_t _id = 0;
};

} // namespace Engine
