#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

class MiniGame;

// The root of a puzzle's screen: the header and the rules in the current
// language (from `_headerCode` and `_rulesCode`, or the puzzle's own keys),
// and the way out, "Close" (its label from `_closeCode`), which leaves the
// puzzle unsolved. The puzzle
// hands itself to the screen when it brings the screen up.
class MiniGameUI : public engine::Component {
 public:
  void SetOwner(MiniGame* owner) { owner_ = owner; }
  MiniGame* Owner() const { return owner_.Get(); }
  void Close();

  void Start() override;
  void Fields(engine::FieldVisitor& v);
  static void DeclareCalls(engine::NamedCalls& c) { c.Add("Close", &MiniGameUI::Close); }

 protected:
  // The texts' localisation keys when none are authored.
  virtual std::string HeaderCode() const { return headerCode_; }
  virtual std::string RulesCode() const { return rulesCode_; }

 private:
  engine::Ref<engine::Text> header_;
  engine::Ref<engine::Text> rules_;
  engine::Ref<engine::Text> closeText_;
  std::string headerCode_;
  std::string rulesCode_;
  std::string closeCode_;
  engine::Ref<MiniGame> owner_;
};
