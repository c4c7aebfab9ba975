/*
 * Turns a safe's code into the hint line on its screen, splitting the digits into scraps and
 * setting them into a localised sentence.
 */
#include "world/minigames/SafeNote.h"

#include <algorithm>
#include <string>

#include "engine/data/FieldCodec.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"
#include "world/minigames/SafeSaver.h"

void SafeNote::Fields(engine::FieldVisitor& v) {
  v.Field("_text", text_);
  v.Field("_sentenceCode", sentenceCode_);
}

std::string SafeNote::Scrapped(const SafeData& data) {
  std::string out;
  const int length = std::min<int>(data.CodeLength, static_cast<int>(data.Code.size()));
  for (int scrap = 0; scrap < Scraps; ++scrap) {
    // Integer division spreads the digits: length 4 gives 0-1, 1-2 and 2-4, so scraps of 1, 1 and
    // 2 digits. Length 2 leaves the first scrap empty, and it is skipped without a separator.
    const int from = scrap * length / Scraps;
    const int to = (scrap + 1) * length / Scraps;
    if (from == to) continue;
    if (!out.empty()) out += " \xC2\xB7 ";
    for (int i = from; i < to; ++i) out += std::to_string(data.Code[static_cast<size_t>(i)]);
  }
  return out;
}

void SafeNote::Show(const SafeData& data) {
  engine::Text* text = text_.Get();
  if (text == nullptr) return;
  std::string line = engine::Localization::Shared().Get(sentenceCode_);
  const size_t at = line.find("{0}");
  if (at != std::string::npos) {
    line.replace(at, 3, Scrapped(data));
  } else {
    // A sentence without the placeholder still shows the scraps, added at its end.
    line += " " + Scrapped(data);
  }
  text->SetText(std::move(line));
}
