/*
 * Reads a sound clip's description from authored fields, then names it after the asset and checks
 * its values. Each fault is reported inside the scope of its own field.
 */
#include "engine/audio/AudioClipAsset.h"

#include <filesystem>

#include "engine/data/FieldCodec.h"

namespace engine {
namespace {
// A relative path that stays below the folder it is read from.
bool IsDataRelative(const std::string& file) {
  // Normalizing first lets "audio/../hit.wav" pass as "hit.wav", while "audio/../../hit.wav" keeps
  // a leading ".." and is refused. The test is on the text alone and needs no existing file.
  const std::filesystem::path p(file);
  if (p.is_absolute() || p.has_root_name()) return false;
  for (const auto& part : p.lexically_normal()) {
    if (part == "..") return false;
  }
  return true;
}
}  // namespace

void AudioClipAsset::Fields(FieldVisitor& v) {
  AudioClip& clip = Value();
  v.Field("length", clip.length);
  v.Field("channels", clip.channels);
  v.Field("frequency", clip.frequency);
  v.Field("file", clip.file);
}

void AudioClipAsset::OnFieldsSet(FieldContext& ctx) {
  AudioClip& clip = Value();
  clip.name = Name();
  // Written as a negation so that NaN fails too.
  if (!(clip.length > 0.0f)) {
    auto scope = ctx.Enter("length");
    ctx.Error("a clip's length is above 0 seconds (a clip of no length never plays)");
  }
  if (clip.channels < 1) {
    auto scope = ctx.Enter("channels");
    ctx.Error("a clip has at least 1 channel");
  }
  if (clip.frequency < 1) {
    auto scope = ctx.Enter("frequency");
    ctx.Error("a clip's frequency is above 0");
  }
  if (!clip.file.empty() && !IsDataRelative(clip.file)) {
    auto scope = ctx.Enter("file");
    ctx.Error("'" + clip.file + "' is not a path inside the data folder");
    // Emptied so that the refused path goes no further; the clip is then only timed.
    clip.file.clear();
  }
}

}  // namespace engine
