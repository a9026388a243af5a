#pragma once
#include <nlohmann/json.hpp>

namespace Kiv::Save {

using Json = nlohmann::ordered_json;

// Base of every saved record. A record writes its members in file order, and fills itself
// from a parsed object: present members overwrite, absent ones keep their values, unknown
// ones are ignored, maps and lists are replaced whole.
class Save {
public:
  virtual ~Save() = default;
  virtual void WriteJson(Json& out) const = 0;
  // Throws SaveFormatError when a member holds the wrong type.
  virtual void ReadJson(const Json& in) = 0;

protected:
  Save() = default;
  Save(const Save&) = default;
  Save& operator=(const Save&) = default;
};

} // namespace Kiv::Save
