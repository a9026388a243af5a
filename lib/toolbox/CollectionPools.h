/*
 * Lends out reusable collections and takes them back emptied but with their memory kept. Each
 * exact type has its own store, in which one list owns the instances ever made and another points
 * at those free now. Take pops a free instance or makes one, marks it as out and gives it a new
 * generation; Dispose leads to Return, which marks it, clears it and puts it back on the free
 * list. References stay valid because instances are boxed and are not removed from the store, but
 * after Dispose the next taker may be using the same object.
 */
#pragma once
#include "lib/toolbox/PooledCollection.h"
#include "lib/toolbox/PriorityQueue.h"

#include <deque>
#include <functional>
#include <memory>
#include <memory_resource>
#include <queue>
#include <stack>
#include <stdexcept>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Kiv::Toolbox {

namespace Detail {
// Node-based containers free their nodes on clear; a per-instance pool resource keeps them
// for the next use, so a warm pooled set, map or queue allocates nothing.
class NodeArena {
protected:
  // Has to outlive the container built on it, so the collections list this class as their first
  // base: bases are constructed in order and destroyed in reverse.
  std::pmr::unsynchronized_pool_resource _nodes;
};
} // namespace Detail

// Process-wide free lists of temporary collections, one per exact collection type. Take one,
// use it within one operation, return it with Dispose (or hold it in a Pooled guard).
// Main thread only.
class CollectionPools {
public:
  template <typename T> class List;
  template <typename T, typename Hash = std::hash<T>, typename Eq = std::equal_to<T>> class HashSet;
  template <typename K, typename V, typename Hash = std::hash<K>, typename Eq = std::equal_to<K>> class Dictionary;
  template <typename T> class Queue;
  template <typename T> class Stack;
  template <typename T> class PriorityQueue;

  template <typename T> static List<T>& GetList() { return Take<List<T>>(); }
  template <typename T, typename Hash = std::hash<T>, typename Eq = std::equal_to<T>>
  static HashSet<T, Hash, Eq>& GetHashSet() {
    return Take<HashSet<T, Hash, Eq>>();
  }
  template <typename K, typename V, typename Hash = std::hash<K>, typename Eq = std::equal_to<K>>
  static Dictionary<K, V, Hash, Eq>& GetDictionary() {
    return Take<Dictionary<K, V, Hash, Eq>>();
  }
  template <typename T> static Queue<T>& GetQueue() { return Take<Queue<T>>(); }
  template <typename T> static Stack<T>& GetStack() { return Take<Stack<T>>(); }
  template <typename T> static PriorityQueue<T>& GetPriorityQueue() { return Take<PriorityQueue<T>>(); }

  // Every instance of C ever made, out or free (for tests and diagnostics).
  template <typename C> static size_t InstanceCount() { return Store<C>().All.size(); }
  // InstanceCount minus FreeCount is the number still out: with 3 made and 1 free, 2 have not been
  // returned.
  template <typename C> static size_t FreeCount() { return Store<C>().Free.size(); }

  // The content forms fill a fresh collection; a dictionary rejects a repeated key, and the
  // collection goes back to its pool before the error leaves.
  template <typename C, typename Range> static C& Take(const Range& content);
  template <typename C> static C& Take();

private:
  // Lets Dispose reach the private Return.
  template <typename D> friend class PooledCollection;

  template <typename C> struct FreeList {
    FreeList() { Free.reserve(8); }
    std::vector<std::unique_ptr<C>> All;
    std::vector<C*> Free;
  };
  template <typename C> static FreeList<C>& Store() {
    // One static per template instantiation, so two sets that differ only in their hash type do
    // not share instances.
    static FreeList<C> store;
    return store;
  }
  template <typename C> static void Return(C& collection);
};

// Clearing a vector keeps its capacity, so a reused list allocates only when it outgrows its
// largest earlier use.
template <typename T> class CollectionPools::List : public std::vector<T>, public PooledCollection<List<T>> {
  friend class CollectionPools;
  List() = default;
  void ClearContents() { this->clear(); }
};

template <typename T, typename Hash, typename Eq>
class CollectionPools::HashSet : private Detail::NodeArena,
                                 public std::pmr::unordered_set<T, Hash, Eq>,
                                 public PooledCollection<HashSet<T, Hash, Eq>> {
  friend class CollectionPools;
  HashSet() : std::pmr::unordered_set<T, Hash, Eq>(&_nodes) {}
  void ClearContents() { this->clear(); }
};

template <typename K, typename V, typename Hash, typename Eq>
class CollectionPools::Dictionary : private Detail::NodeArena,
                                    public std::pmr::unordered_map<K, V, Hash, Eq>,
                                    public PooledCollection<Dictionary<K, V, Hash, Eq>> {
  friend class CollectionPools;
  Dictionary() : std::pmr::unordered_map<K, V, Hash, Eq>(&_nodes) {}
  void ClearContents() { this->clear(); }
};

template <typename T>
class CollectionPools::Queue : private Detail::NodeArena,
                               public std::queue<T, std::pmr::deque<T>>,
                               public PooledCollection<Queue<T>> {
public:
  // The standard queue adapter has no clear, so this empties the protected container underneath
  // it.
  void clear() { this->c.clear(); }

private:
  friend class CollectionPools;
  Queue() : std::queue<T, std::pmr::deque<T>>(std::pmr::polymorphic_allocator<T>(&_nodes)) {}
  void ClearContents() { clear(); }
};

template <typename T>
class CollectionPools::Stack : public std::stack<T, std::vector<T>>, public PooledCollection<Stack<T>> {
public:
  void clear() { this->c.clear(); }

private:
  friend class CollectionPools;
  Stack() = default;
  void ClearContents() { clear(); }
};

// The base needs its Toolbox qualifier because inside CollectionPools the plain name means this
// nested class.
template <typename T>
class CollectionPools::PriorityQueue : public Toolbox::PriorityQueue<T>, public PooledCollection<PriorityQueue<T>> {
  friend class CollectionPools;
  PriorityQueue() = default;
  void ClearContents() { this->Clear(); }
};

template <typename C> C& CollectionPools::Take() {
  FreeList<C>& store = Store<C>();
  C* collection;
  if (!store.Free.empty()) {
    // Last returned, first taken.
    collection = store.Free.back();
    store.Free.pop_back();
  } else {
    // The constructors are private and open only to CollectionPools as a friend, which
    // std::make_unique is not; hence the plain new.
    store.All.push_back(std::unique_ptr<C>(new C()));
    collection = store.All.back().get();
    // Room for every instance up front, so that returning one never allocates.
    store.Free.reserve(store.All.size());
  }
  collection->_pooled = false;
  // Changes with every take, so two uses of the same instance can be told apart by their number.
  ++collection->_generation;
  return *collection;
}

template <typename C, typename Range> C& CollectionPools::Take(const Range& content) {
  C& collection = Take<C>();
  // Picks the fill by what the collection offers: push_back means a list, try_emplace a
  // dictionary, anything else needs a range insert, as a set has. From 2, 2, 3 a list keeps three
  // elements and a set two. Queue and Stack have none of these, so they cannot be filled this way.
  if constexpr (requires { collection.push_back(*std::begin(content)); }) {
    collection.insert(collection.end(), std::begin(content), std::end(content));
  } else if constexpr (requires { collection.try_emplace(std::get<0>(*std::begin(content))); }) {
    for (const auto& entry : content) {
      // try_emplace leaves an existing entry untouched and reports false, which is how a repeated
      // key is noticed.
      if (collection.try_emplace(std::get<0>(entry), std::get<1>(entry)).second) continue;
      collection.Dispose();
      throw std::invalid_argument("An item with the same key has already been added");
    }
  } else {
    collection.insert(std::begin(content), std::end(content));
  }
  return collection;
}

template <typename C> void CollectionPools::Return(C& collection) {
  // A second return does nothing; otherwise the same pointer would be on the free list twice and
  // go to two takers.
  if (collection._pooled) return;
  // The order matters when clearing runs element destructors: the mark is already set, so a nested
  // Dispose of this collection ends at once, and it joins the free list only when empty, so a
  // nested Take cannot receive it half cleared.
  collection._pooled = true;
  collection.ClearContents();
  Store<C>().Free.push_back(&collection);
}

// Defined here because it needs CollectionPools complete. The cast holds as each collection passes
// itself as Derived.
template <typename Derived> void PooledCollection<Derived>::Dispose() {
  CollectionPools::Return(static_cast<Derived&>(*this));
}

} // namespace Kiv::Toolbox
