/*
 * Loads, draws and stores the code of one safe. Load either accepts the stored record or replaces
 * it through DrawNewCode and writes it back at once; Save does nothing until the saver is
 * initialized.
 */
#include "world/minigames/SafeSaver.h"

#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/FieldContext.h"
#include "engine/storage/Record.h"
#include "engine/storage/SaveStore.h"
#include "engine/storage/Storage.h"
#include "world/minigames/PasswordGenerator.h"

void SafeSaver::Fields(engine::FieldVisitor& v) {
  SaveableBehaviour::Fields(v);
  v.Field("_codeLength", codeLength_);
}

void SafeSaver::OnFieldsSet(engine::FieldContext& ctx) {
  if (codeLength_ < 1 || codeLength_ > PasswordGenerator::MaxLength) ctx.ErrorAt("_codeLength", "is 1 to 9");
}

std::string SafeSaver::GetCodeAsString() const {
  std::string out;
  // Stops at CodeLength because IsValid accepts a longer vector: with length 4 and five stored
  // digits, the fifth is left out.
  for (int i = 0; i < data_.CodeLength && static_cast<size_t>(i) < data_.Code.size(); ++i) {
    out += std::to_string(data_.Code[static_cast<size_t>(i)]);
  }
  return out;
}

void SafeSaver::DrawNewCode() {
  data_.CodeLength = codeLength_;
  data_.Code = PasswordGenerator::GeneratePassword(codeLength_);
  data_.IsOpen = false;
}

void SafeSaver::Load() {
  engine::SaveStore& store = engine::Storage::Current().Saves();
  if (store.Exists(SaveName)) {
    data_ = store.Load<SafeData>(SaveName, SafeData{});
    if (!PasswordGenerator::IsValid(data_.Code, data_.CodeLength)) {
      engine::Log::Error("Safe \"" + SaveName + "\": the saved code does not fit (length " +
                         std::to_string(data_.CodeLength) + "); a new code is drawn");
      DrawNewCode();
      // Must come before Save, which returns without writing while this flag is off.
      isInitialized_ = true;
      Save();
    }
  } else {
    DrawNewCode();
    engine::Log::Info("Safe saver load");
    isInitialized_ = true;
    Save();
  }
  Initialize();
}

void SafeSaver::Save() {
  // Keeps the empty default record from overwriting a stored one before Load has run.
  if (!isInitialized_) return;
  engine::Storage::Current().Saves().Save(SaveName, data_);
}
