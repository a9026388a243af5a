#pragma once
#include "lib/save/Save.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace Kiv::Save {

// A record's text is valid JSON but does not fit the record.
class SaveFormatError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Saved maps keep their insertion order, which is the order written to the file.
template <typename T> using SaveMap = nlohmann::ordered_map<std::string, T>;

// Parses a record's text in time linear in its length, keeping members in file order (a
// member given twice keeps its first place and its last value). Throws the JSON reader's
// parse_error, with the position, when the text is not one JSON document.
Json ParseSave(std::string_view text);

// Member readers for records: an absent member leaves the value untouched; a member of the
// wrong type (or out of the value's range) throws SaveFormatError naming it. Maps are
// replaced whole, and only once every entry has been read.
void ReadMember(const Json& in, std::string_view name, int& value);
void ReadMember(const Json& in, std::string_view name, float& value);
void ReadMember(const Json& in, std::string_view name, SaveMap<int>& value);
void ReadMember(const Json& in, std::string_view name, SaveMap<float>& value);

// A float as the shortest decimal that reads back to the same float, kept a JSON float so
// whole values are written with a trailing ".0" (150.0).
Json FloatJson(float value);
Json MapJson(const SaveMap<int>& map);
Json MapJson(const SaveMap<float>& map);

} // namespace Kiv::Save
