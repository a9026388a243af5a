#pragma once
#include <string>
#include <string_view>

namespace Engine {

/// The numeric id of a shader property name ("_Color"). Ids are interned once per name, so
/// keeping one in a static and passing it is cheaper than passing the name each time.
class PropertyId {
public:
  /// No property: not Valid().
  PropertyId() = default;
  /// The name's id, interned on first use; an empty name gives an invalid id.
  PropertyId(std::string_view name);
  /// The name's id, interned on first use.
  PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
  /// The name's id, interned on first use.
  PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

  /// The id behind a stored value (PropertyBlock entries keep the number only).
  static PropertyId FromValue(int value) {
    PropertyId id;
    id._value = value;
    return id;
  }

  /// The number: 0 and up, in the order names were first seen; -1 when invalid.
  int Value() const { return _value; }
  /// True for an id made from a non-empty name.
  bool Valid() const { return _value >= 0; }
  /// The property's name; empty when invalid.
  const std::string& Name() const;
  /// The id of "<name>_ST", which holds a texture's scale (xy) and offset (zw).
  PropertyId ScaleOffset() const;

  /// Same name, same id.
  bool operator==(const PropertyId&) const = default;

private:
  int _value = -1;
};

} // namespace Engine
