#pragma once
#include <string_view>
#include <vector>

namespace Engine {

/// A piece of a rich text: plain characters, or an inline sprite tag's name.
struct RichTextRun {
  /// What Value holds.
  enum class Kind {
    Text,  ///< plain UTF-8 characters
    Sprite ///< a sprite's name
  };
  Kind Type = Kind::Text; ///< what Value holds
  std::string_view Value; ///< a view into the parsed text
};

/// Splits text into plain runs and <sprite name=X> tags (the name may be quoted; spaces
/// around '=' are allowed). Anything else between angle brackets, including a broken tag,
/// stays plain text. Appends to out, which is cleared first; views point into text.
void ParseRichText(std::string_view text, std::vector<RichTextRun>& out);

} // namespace Engine
