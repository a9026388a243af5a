/*
 * Keeps one table per asset type, with a name index for lookup and a list that preserves the order
 * of adding. Pointers are stored untyped and the header's templates cast them back, so each
 * address must be added under its own type.
 */
#include "lib/config/ConfigRegistry.h"

#include "lib/config/ShortText.h"

namespace Kiv::Config {

void ConfigRegistry::Add(std::type_index type, std::string_view kind, std::string name, const void* asset) {
  Table& table = _tables[type];
  // Checked first, because emplace would keep the old entry while InOrder still gained the new
  // one.
  if (table.ByName.contains(name))
    throw std::logic_error(fmt::format("a {} named '{}' is already configured", kind, name));
  table.ByName.emplace(std::move(name), asset);
  table.InOrder.push_back(asset);
}

const ConfigRegistry::Table* ConfigRegistry::TableOf(std::type_index type) const {
  const auto it = _tables.find(type);
  return it == _tables.end() ? nullptr : &it->second;
}

const void* ConfigRegistry::FindIn(std::type_index type, std::string_view name) const {
  const Table* table = TableOf(type);
  if (!table) return nullptr;
  const auto it = table->ByName.find(name);
  return it == table->ByName.end() ? nullptr : it->second;
}

void ConfigRegistry::FailMissing(const ConfigReader& reader, std::string_view field, std::string_view kind,
                                 std::string_view key) {
  throw ConfigError(
      fmt::format("{}: {}: no {} named '{}'", reader.File(), reader.FieldPath(field), kind, ShortText(key)));
}

} // namespace Kiv::Config
