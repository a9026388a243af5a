#pragma once
#include "frame/InjectFieldInfo.h"
#include "frame/InjectPoints.h"

#include <span>
#include <vector>

namespace Kiv::Injection {

// The injection points of each class, built once on first use: own points in declaration
// order, then those of its bases. A class that declared nothing (nor its bases) has none.
class InjectTypeCache {
public:
  template <class T> static std::span<const InjectFieldInfo> GetInjectFieldInfos() {
    static const std::vector<InjectFieldInfo> infos = Build<T>();
    return infos;
  }

private:
  template <class T> static std::vector<InjectFieldInfo> Build() {
    std::vector<InjectFieldInfo> buffer;
    if constexpr (Detail::DeclaresPoints<T>) Detail::CollectPoints<T, Detail::AccessOf<T>>(buffer);
    return buffer;
  }
};

} // namespace Kiv::Injection
