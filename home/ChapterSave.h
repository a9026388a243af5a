/*
 * Holds the chapter progress and converts it to and from JSON, starting with only chapter 0
 * unlocked.
 */
#pragma once
#include "lib/save/Save.h"
#include "lib/save/SaveJson.h"

namespace Home {

// {"TopChapterIndex":0,"LastChapterIndexPlayed":0}
struct ChapterSave : Kiv::Save::Save {
  int TopChapterIndex = 0;        // highest unlocked chapter
  int LastChapterIndexPlayed = 0; // chapter whose run was started last

  static ChapterSave Default() { return {}; }

  void WriteJson(Kiv::Save::Json& out) const override {
    // These keys are the stored format and must match those in ReadJson, or saved progress would
    // not be found again.
    out["TopChapterIndex"] = TopChapterIndex;
    out["LastChapterIndexPlayed"] = LastChapterIndexPlayed;
  }
  void ReadJson(const Kiv::Save::Json& in) override {
    Kiv::Save::ReadMember(in, "TopChapterIndex", TopChapterIndex);
    Kiv::Save::ReadMember(in, "LastChapterIndexPlayed", LastChapterIndexPlayed);
  }
};

} // namespace Home
