/*
 * Splits text into runs in one left-to-right scan. Each '<' is tried as the start of a sprite tag:
 * a match first flushes the plain text before it, then adds a run with the name, while a failed
 * match leaves its characters in the pending plain text. Runs are views, so the parsed text must
 * outlive them.
 */
#include "engine/ui/RichText.h"

namespace Engine {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

void SkipSpaces(std::string_view s, size_t& i) {
  while (i < s.size() && IsSpace(s[i])) ++i;
}

bool Expect(std::string_view s, size_t& i, std::string_view word) {
  // At the end of s, substr gives an empty view and the match fails; i moves only on a match.
  if (s.substr(i, word.size()) != word) return false;
  i += word.size();
  return true;
}

// Reads a sprite tag starting at text[start] == '<'; on success sets name and end (one past
// '>').
bool ReadSpriteTag(std::string_view text, size_t start, std::string_view& name, size_t& end) {
  size_t i = start + 1;
  SkipSpaces(text, i);
  // A space must follow the word, so <sprites name=x> stays text.
  if (!Expect(text, i, "sprite") || i >= text.size() || !IsSpace(text[i])) return false;
  SkipSpaces(text, i);
  if (!Expect(text, i, "name")) return false;
  SkipSpaces(text, i);
  if (!Expect(text, i, "=")) return false;
  SkipSpaces(text, i);
  const bool quoted = i < text.size() && text[i] == '"';
  if (quoted) ++i;
  const size_t nameStart = i;
  while (i < text.size() && text[i] != '>' && text[i] != '"' && text[i] != '<' && !(IsSpace(text[i]) && !quoted)) ++i;
  name = text.substr(nameStart, i - nameStart);
  if (quoted && !Expect(text, i, "\"")) return false;
  SkipSpaces(text, i);
  if (name.empty() || !Expect(text, i, ">")) return false;
  end = i;
  return true;
}

void AddText(std::vector<RichTextRun>& out, std::string_view text, size_t from, size_t to) {
  if (to <= from) return;
  if (!out.empty() && out.back().Type == RichTextRun::Kind::Text &&
      out.back().Value.data() + out.back().Value.size() == text.data() + from) {
    out.back().Value = std::string_view(out.back().Value.data(), out.back().Value.size() + (to - from));
    return;
  }
  out.push_back({RichTextRun::Kind::Text, text.substr(from, to - from)});
}

} // namespace

void ParseRichText(std::string_view text, std::vector<RichTextRun>& out) {
  out.clear();
  size_t plainStart = 0;
  for (size_t i = text.find('<'); i != std::string_view::npos; i = text.find('<', i + 1)) {
    std::string_view name;
    size_t end = 0;
    if (!ReadSpriteTag(text, i, name, end)) continue;
    AddText(out, text, plainStart, i);
    out.push_back({RichTextRun::Kind::Sprite, name});
    plainStart = end;
    // The search resumes at i + 1, which is end: in a<sprite name=x>b the tag starts at 1 and the
    // scan goes on from 16.
    i = end - 1;
  }
  AddText(out, text, plainStart, text.size());
}

} // namespace Engine
