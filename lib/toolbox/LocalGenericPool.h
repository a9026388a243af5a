#pragma once
#include "lib/toolbox/IPool.h"
#include "lib/toolbox/PoolDetail.h"

#include <functional>
#include <vector>

namespace Kiv::Toolbox {

// Borrows from another pool and remembers what it lent, so one owner can take back all it
// borrowed without touching what others borrowed from the same source. Keeps nothing free.
template <typename T> class LocalGenericPool : public IPool<T> {
public:
  using Action = std::function<void(const T&)>;

  static void DummyAction(const T&) {}

  // The source pool is not owned and must outlive this one.
  explicit LocalGenericPool(IPool<T>& sourcePool, Action poolAction = {}, Action unpoolAction = {})
      : _sourcePool(&sourcePool), _poolAction(OrDummy(std::move(poolAction))),
        _unpoolAction(OrDummy(std::move(unpoolAction))) {}

  const std::vector<T>& Unpooled() const override { return _unpooled; }

  T Get() override {
    T obj = _sourcePool->Get();
    _unpooled.push_back(obj);
    _unpoolAction(obj);
    return obj;
  }

  void Pool(T obj) override {
    Detail::RemoveUnpooled(_unpooled, obj);
    _poolAction(obj);
    _sourcePool->Pool(std::move(obj));
  }

  void RetreiveAllUnpooled(bool reverseLoop) override { Detail::RetrieveAll<T>(*this, reverseLoop); }

  // Destroys nothing: the free objects belong to the source.
  void ClearPool() override { RetreiveAllUnpooled(false); }

private:
  static Action OrDummy(Action action) { return action ? std::move(action) : Action(&DummyAction); }

  IPool<T>* _sourcePool;
  Action _poolAction;
  Action _unpoolAction;
  std::vector<T> _unpooled;
};

} // namespace Kiv::Toolbox
