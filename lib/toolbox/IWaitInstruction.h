#pragma once

namespace Kiv::Toolbox {

// Something a routine can yield to wait on: the routine resumes, one frame at a time, once
// KeepWaiting is false.
class IWaitInstruction {
public:
  virtual ~IWaitInstruction() = default;
  virtual bool KeepWaiting() const = 0;
};

} // namespace Kiv::Toolbox
