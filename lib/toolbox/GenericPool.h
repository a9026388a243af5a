#pragma once
#include "lib/toolbox/IPool.h"
#include "lib/toolbox/PoolDetail.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

namespace Kiv::Toolbox {

// A free-list pool driven by four callbacks. Free objects are handed out last-in first-out;
// nothing is made in advance and there is no limit.
template <typename T> class GenericPool : public IPool<T> {
public:
  using CreateFunc = std::function<T()>;
  using Action = std::function<void(const T&)>;

  // Stands in for every action passed empty, so the pool never tests for one.
  static void DummyAction(const T&) {}

  explicit GenericPool(CreateFunc createFunc, Action disposeAction = {}, Action poolAction = {},
                       Action unpoolAction = {})
      : _createFunc(std::move(createFunc)), _disposeAction(OrDummy(std::move(disposeAction))),
        _poolAction(OrDummy(std::move(poolAction))), _unpoolAction(OrDummy(std::move(unpoolAction))) {
    if (!_createFunc) throw std::invalid_argument("GenericPool needs a create function");
  }

  const std::vector<T>& Unpooled() const override { return _unpooled; }
  // Free objects, the next one handed out last.
  const std::vector<T>& Pooled() const { return _pooled; }

  T Get() override {
    T obj = TakeFree();
    _unpooled.push_back(obj);
    return obj;
  }

  void Pool(T obj) override {
    // A second give-back would put the object on the free stack twice and hand it to two
    // owners at once; it is reported and dropped.
    if (!Detail::RemoveUnpooled(_unpooled, obj) && IsFree(obj)) return;
    _poolAction(obj);
    _pooled.push_back(std::move(obj));
  }

  // Forgets a handed-out object without keeping it (it was destroyed elsewhere).
  void Forget(const T& obj) {
    auto it = std::find(_unpooled.begin(), _unpooled.end(), obj);
    if (it != _unpooled.end()) _unpooled.erase(it);
  }

  void RetreiveAllUnpooled(bool reverseLoop) override { Detail::RetrieveAll<T>(*this, reverseLoop); }

  void ClearPool() override {
    RetreiveAllUnpooled(false);
    for (auto it = _pooled.rbegin(); it != _pooled.rend(); ++it) _disposeAction(*it);
    _pooled.clear();
  }

private:
  static Action OrDummy(Action action) { return action ? std::move(action) : Action(&DummyAction); }

  T TakeFree() {
    if (_pooled.empty()) return Create();
    T obj = std::move(_pooled.back());
    _pooled.pop_back();
    _unpoolAction(obj);
    return obj;
  }

  // Both lists have room for every object made so far, so handing out and giving back never
  // reallocate: only making an object touches the heap.
  T Create() {
    T obj = _createFunc();
    const size_t owned = _pooled.size() + _unpooled.size() + 1;
    Detail::ReserveAtLeast(_pooled, owned);
    Detail::ReserveAtLeast(_unpooled, owned);
    return obj;
  }

  bool IsFree(const T& obj) const { return std::find(_pooled.begin(), _pooled.end(), obj) != _pooled.end(); }

  CreateFunc _createFunc;
  Action _disposeAction;
  Action _poolAction;
  Action _unpoolAction;
  std::vector<T> _pooled;
  std::vector<T> _unpooled;
};

} // namespace Kiv::Toolbox
