#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Kiv::Toolbox {

// A small priority queue over a list kept in ascending priority. Among equal priorities the
// item enqueued last comes out first.
template <typename T> class PriorityQueue {
public:
  class Enumerator;
  class Iterator;

  int Count() const { return static_cast<int>(_elements.size()); }

  void Enqueue(T item, double priorityValue) {
    size_t position = _elements.size();
    // Written as "not strictly lower" so that a NaN priority ends at the front.
    while (position > 0 && !(_elements[position - 1].second < priorityValue)) --position;
    _elements.insert(_elements.begin() + static_cast<std::ptrdiff_t>(position), {std::move(item), priorityValue});
    ++_version;
  }

  T Dequeue() {
    ThrowIfEmpty();
    T item = std::move(_elements.front().first);
    _elements.erase(_elements.begin());
    ++_version;
    return item;
  }

  const T& Peek() const {
    ThrowIfEmpty();
    return _elements.front().first;
  }

  void Clear() {
    _elements.clear();
    ++_version;
  }

  Enumerator GetEnumerator() const { return Enumerator(*this); }
  Iterator begin() const { return Iterator(*this); }
  Iterator end() const { return Iterator(); }

private:
  void ThrowIfEmpty() const {
    if (_elements.empty()) throw std::logic_error("The queue is empty");
  }

  std::vector<std::pair<T, double>> _elements;
  int32_t _version = 0;
};

// Walks the items from the lowest priority up; fails once the queue was changed.
template <typename T> class PriorityQueue<T>::Enumerator {
public:
  explicit Enumerator(const PriorityQueue& queue) : _queue(&queue), _version(queue._version) {}

  bool MoveNext() {
    CheckVersion();
    if (_index < _queue->_elements.size()) {
      _current = &_queue->_elements[_index++].first;
      return true;
    }
    _current = nullptr;
    return false;
  }

  // Valid after MoveNext answered true.
  const T& Current() const { return *_current; }

  void Reset() {
    CheckVersion();
    _index = 0;
    _current = nullptr;
  }

private:
  void CheckVersion() const {
    if (_version != _queue->_version) throw std::logic_error("The queue was modified during iteration");
  }

  const PriorityQueue* _queue;
  int32_t _version;
  size_t _index = 0;
  const T* _current = nullptr;
};

// Range-for over an Enumerator, with the same modification check on every step.
template <typename T> class PriorityQueue<T>::Iterator {
public:
  Iterator() = default;
  explicit Iterator(const PriorityQueue& queue) : _enumerator(Enumerator(queue)) { Step(); }

  const T& operator*() const { return _enumerator->Current(); }
  Iterator& operator++() {
    Step();
    return *this;
  }
  bool operator==(const Iterator& other) const { return _done == other._done; }

private:
  void Step() { _done = !_enumerator->MoveNext(); }

  std::optional<Enumerator> _enumerator;
  bool _done = true;
};

} // namespace Kiv::Toolbox
