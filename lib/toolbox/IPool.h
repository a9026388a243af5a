#pragma once
#include <vector>

namespace Kiv::Toolbox {

// A source of reusable objects. T is a cheap, copyable reference: a pointer or a handle.
template <typename T> class IPool {
public:
  virtual ~IPool() = default;

  // Handed out and not yet given back, in hand-out order.
  virtual const std::vector<T>& Unpooled() const = 0;
  // Takes back everything handed out, then empties the pool.
  virtual void ClearPool() = 0;
  virtual T Get() = 0;
  virtual void RetreiveAllUnpooled(bool reverseLoop) = 0;
  virtual void Pool(T obj) = 0;
};

} // namespace Kiv::Toolbox
