// Fuzz target: the save records' loader. The input is the text a record file holds once its
// password and Base64 layers are taken off (the layers themselves only pass or fail), read as
// each record kind of the game, and as a commit journal. Nothing may crash, hang or grow
// without bound, whatever the bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/SaveSystem.h"
#include "core/Settings.h"
#include "core/TimeSystem.h"
#include "engine/core/Log.h"
#include "engine/storage/Record.h"
#include "engine/storage/RecordReader.h"
#include "engine/storage/SaveJournal.h"
#include "inventory/save/Container.h"
#include "player/needs/Need.h"

namespace {

template <class T>
void ReadAs(const engine::RecordDocument& document) {
  std::vector<engine::RecordProblem> problems;
  engine::RecordReader root = document.Root("Fuzz", &problems);
  T out{};
  if constexpr (engine::record::Record<T>) {
    if (root.GetKind() == engine::RecordReader::Kind::Object) {
      (void)engine::record::HasAnyMember<T>(root);
    }
  }
  if (engine::record::Read(root, out)) {
    // What was read is written again as a save would write it.
    (void)engine::record::ToJson(out, "Fuzz");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    engine::Log::SetEnabled(false);
    return true;
  }();
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)engine::SaveJournal::Decode(text);
  std::string error;
  const std::optional<engine::RecordDocument> document = engine::RecordDocument::Parse(text, &error);
  if (!document) return 0;
  ReadAs<SaveSystem::PlayerLocationData>(*document);
  ReadAs<SaveSystem::PlayerProgressData>(*document);
  ReadAs<SaveSystem::TutorialData>(*document);
  ReadAs<TimeData>(*document);
  ReadAs<Settings::SettingsData>(*document);
  ReadAs<NeedData>(*document);
  ReadAs<Container>(*document);
  ReadAs<int>(*document);
  return 0;
}
