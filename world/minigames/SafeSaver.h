#pragma once

#include <string>
#include <vector>

#include "core/SaveableBehaviour.h"
#include "engine/data/FieldVisitor.h"

namespace engine {
class FieldContext;
}

// A safe's saved record: its code, one digit per element, the code's length,
// and whether it has been opened.
struct SafeData {
  std::vector<int> Code;
  int CodeLength = 0;
  bool IsOpen = false;

  template <class V>
  static void Fields(V& v) {
    v("Code", &SafeData::Code);
    v("CodeLength", &SafeData::CodeLength);
    v("IsOpen", &SafeData::IsOpen);
  }
};

// Keeps a safe's code under its SaveName. Load takes the saved record or, when
// there is none, draws a code of `_codeLength` digits and saves it at once, so
// one saved game always offers the same code. A stored code that does not fit
// (a length outside 1 to 9, too few digits, a digit a drawn code cannot have)
// is drawn anew, saved and logged as an error. Records written before the
// opened state was kept read as locked.
class SafeSaver : public SaveableBehaviour {
 public:
  const SafeData& Data() const { return data_; }
  // The opened state goes into the record at the next Save.
  void SetOpen(bool open) { data_.IsOpen = open; }
  // The first CodeLength digits in decimal, one after another.
  std::string GetCodeAsString() const;

  void Save() override;
  void Load() override;

  void Fields(engine::FieldVisitor& v);
  void OnFieldsSet(engine::FieldContext& ctx);

 private:
  void DrawNewCode();

  int codeLength_ = 4;
  SafeData data_;
};
