/*
 * Fills a puzzle screen's texts once, at Start, and passes the close call on to the owning puzzle.
 * Text fields left unset are skipped.
 */
#include "world/minigames/MiniGameUI.h"

#include "core/sound/SoundSystem.h"
#include "engine/data/FieldCodec.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"
#include "world/minigames/MiniGame.h"

void MiniGameUI::Fields(engine::FieldVisitor& v) {
  v.Field("_header", header_);
  v.Field("_rules", rules_);
  v.Field("_headerCode", headerCode_);
  v.Field("_rulesCode", rulesCode_);
  v.Field("_closeText", closeText_);
  v.Field("_closeCode", closeCode_);
}

void MiniGameUI::Start() {
  const engine::Localization& texts = engine::Localization::Shared();
  // The key is read through a virtual method, so a derived screen can supply its own without
  // replacing Start.
  if (engine::Text* header = header_.Get()) header->SetText(texts.Get(HeaderCode()));
  if (engine::Text* rules = rules_.Get()) rules->SetText(texts.Get(RulesCode()));
  if (engine::Text* close = closeText_.Get()) close->SetText(texts.Get(closeCode_));
}

void MiniGameUI::Close() {
  if (SoundSystem* sound = SoundSystem::Instance()) sound->TryToClick();
  // With no owner set, the click is still requested but no puzzle is left.
  if (MiniGame* owner = owner_.Get()) owner->TryToExitMiniGame();
}
