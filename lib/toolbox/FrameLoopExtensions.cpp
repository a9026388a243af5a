/*
 * Inserts phases into a frame-loop tree, either at an end of one list or beside a reference phase
 * found by recursive search. The public methods take the phase by value and pass it on by
 * reference, so it is moved from only at the actual insertion. Duplicate checks cover just the
 * list that would receive the phase, not the whole tree.
 */
#include "lib/toolbox/FrameLoopExtensions.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace Kiv::Toolbox {
namespace {
enum class Outcome { NotFound, Duplicate, Inserted };

struct Options {
  bool AllowDuplicates;
  bool Log;
};

// The type's own name, without its namespaces ("Update" for Engine::Phases::Update).
std::string_view ShortName(Engine::TypeKey type) {
  std::string_view name = type.Name;
  // The search for the qualifier stops at the template bracket, so scopes inside the arguments are
  // ignored: "A::B<C::D>" gives "B<C::D>". Without a bracket the whole name is searched.
  const size_t templateStart = std::min(name.find('<'), name.size());
  const size_t qualifier = name.rfind("::", templateStart);
  return qualifier == std::string_view::npos ? name : name.substr(qualifier + 2);
}

bool Holds(const Engine::FramePhase& owner, Engine::TypeKey type) {
  return std::ranges::any_of(owner.SubPhases, [type](const Engine::FramePhase& p) { return p.Type == type; });
}

// The text starts with the quote that closes the reference name in the log line.
std::string OwnerText(const Engine::FramePhase& owner, bool isRoot) {
  return isRoot ? std::string("' in Root System List") : "' in '" + std::string(ShortName(owner.Type)) + "'";
}

Outcome InsertNextTo(Engine::FramePhase& owner, Engine::TypeKey reference, Engine::FramePhase& phase, int offset,
                     const Options& options, bool isRoot) {
  auto& list = owner.SubPhases;
  auto it = std::ranges::find_if(list, [reference](const Engine::FramePhase& p) { return p.Type == reference; });
  if (it == list.end()) {
    // Reached only when this whole list lacks the reference, so a match here wins over one nested
    // deeper.
    for (auto& sub : list) {
      Outcome outcome = InsertNextTo(sub, reference, phase, offset, options, false);
      // A duplicate ends the search as well: the first reference found decides, and no later one
      // is tried.
      if (outcome != Outcome::NotFound) return outcome;
    }
    return Outcome::NotFound;
  }
  if (!options.AllowDuplicates && Holds(owner, phase.Type)) return Outcome::Duplicate;
  // Logged before the insertion, which moves the phase away and may invalidate the iterator.
  if (options.Log) {
    Engine::Log::Info("[Kiv.Toolbox] Injecting '{}' subsystem {} '{}{}", ShortName(phase.Type),
                      offset == 0 ? "before" : "after", ShortName(reference), OwnerText(owner, isRoot));
  }
  // With A, B, C and reference B, offset 0 gives A, P, B, C and offset 1 gives A, B, P, C. The
  // iterator points at a real element, so adding 1 reaches the end at most.
  list.insert(it + offset, std::move(phase));
  return Outcome::Inserted;
}

// Unlike InsertNextTo it never descends: only owner's direct sub-phases are checked and changed.
bool InsertAtEnd(Engine::FramePhase& owner, Engine::FramePhase& phase, bool first, const Options& options) {
  if (!options.AllowDuplicates && Holds(owner, phase.Type)) return false;
  if (options.Log) {
    Engine::Log::Info("[Kiv.Toolbox] Injecting '{}' subsystem as {} of '{}'", ShortName(phase.Type),
                      first ? "first" : "last", ShortName(owner.Type));
  }
  auto& list = owner.SubPhases;
  list.insert(first ? list.begin() : list.end(), std::move(phase));
  return true;
}
} // namespace

bool FrameLoopExtensions::InsertFirst(Engine::FramePhase& owner, Engine::FramePhase phase, bool allowDuplicates,
                                      bool log) {
  return InsertAtEnd(owner, phase, true, {allowDuplicates, log});
}

bool FrameLoopExtensions::InsertLast(Engine::FramePhase& owner, Engine::FramePhase phase, bool allowDuplicates,
                                     bool log) {
  return InsertAtEnd(owner, phase, false, {allowDuplicates, log});
}

bool FrameLoopExtensions::InsertBefore(Engine::FramePhase& owner, Engine::TypeKey reference, Engine::FramePhase phase,
                                       bool allowDuplicates, bool log) {
  // A missing reference and a rejected duplicate both come back as false, so the caller cannot
  // tell them apart.
  return InsertNextTo(owner, reference, phase, 0, {allowDuplicates, log}, true) == Outcome::Inserted;
}

bool FrameLoopExtensions::InsertAfter(Engine::FramePhase& owner, Engine::TypeKey reference, Engine::FramePhase phase,
                                      bool allowDuplicates, bool log) {
  return InsertNextTo(owner, reference, phase, 1, {allowDuplicates, log}, true) == Outcome::Inserted;
}

} // namespace Kiv::Toolbox
