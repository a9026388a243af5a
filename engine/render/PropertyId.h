#pragma once
#include <string>
#include <string_view>

namespace Engine {

// The numeric id of a shader property name ("_Color"). Ids are interned once per name, so
// keeping one in a static and passing it is cheaper than passing the name each time.
class PropertyId {
public:
  PropertyId() = default;
  PropertyId(std::string_view name);
  PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
  PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

  // The id behind a stored value (PropertyBlock entries keep the number only).
  static PropertyId FromValue(int value) {
    PropertyId id;
    id._value = value;
    return id;
  }

  int Value() const { return _value; }
  bool Valid() const { return _value >= 0; }
  const std::string& Name() const;
  // The id of "<name>_ST", which holds a texture's scale (xy) and offset (zw).
  PropertyId ScaleOffset() const;

  bool operator==(const PropertyId&) const = default;

private:
  int _value = -1;
};

} // namespace Engine
