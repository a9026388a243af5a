#pragma once
#include <cstdint>

namespace Engine {

/// Keeps an options object listed in the debug panel while it lives: a component holds it
/// so that its options go away with its scene.
class DebugRegistration {
public:
  /// Holds nothing.
  DebugRegistration() = default;
  /// Holds the registry entry id (DebugRegistry::Register makes these).
  explicit DebugRegistration(uint64_t id) : _id(id) {}
  /// Unregisters.
  ~DebugRegistration() { Unregister(); }
  /// Takes over other's entry.
  DebugRegistration(DebugRegistration&& other) noexcept : _id(other._id) { other._id = 0; }
  /// Unregisters its own entry and takes over other's.
  DebugRegistration& operator=(DebugRegistration&& other) noexcept;
  DebugRegistration(const DebugRegistration&) = delete;
  DebugRegistration& operator=(const DebugRegistration&) = delete;

  /// Removes the options now; later calls do nothing.
  void Unregister();
  /// True while its options are listed.
  bool Registered() const;
  /// The registry entry id; 0 when it holds nothing.
  uint64_t Id() const { return _id; }

private:
  uint64_t _id = 0;
};

} // namespace Engine
