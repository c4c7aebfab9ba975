#pragma once

#include <string>
#include <vector>

#include "core/LocalizationIDs.h"
#include "engine/core/Ref.h"
#include "engine/data/EnumNames.h"
#include "world/minigames/MiniGameUI.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

class ConnectCablesMiniGame;

// The cables puzzle's screen: its header and rules, the loose cable ends and
// the sockets. Cable i belongs in socket i (the layout shuffles where the
// sockets stand). A press on a cable end (or its number's key) takes it up; a
// press on a socket (or the socket's number's key next) connects it when it
// is its own socket, showing the cable's wire; any other socket lets it go.
class ConnectCablesMiniGameUI : public MiniGameUI {
 public:
  // The cable taken up (-1 when none).
  int Selected() const { return selected_; }
  bool IsConnected(int cable) const;

  void PressCable(int cable);
  void PressSocket(int socket);

  void Start() override;
  void Update() override;
  void Fields(engine::FieldVisitor& v);
  static void DeclareCalls(engine::NamedCalls& c) {
    MiniGameUI::DeclareCalls(c);
    c.Add("PressCable", &ConnectCablesMiniGameUI::PressCable);
    c.Add("PressSocket", &ConnectCablesMiniGameUI::PressSocket);
  }

 protected:
  std::string HeaderCode() const override { return engine::NameOf(LocalizationIDs::MiniGame_Cables_Header); }
  std::string RulesCode() const override { return engine::NameOf(LocalizationIDs::MiniGame_Cables_Rules); }

 private:
  ConnectCablesMiniGame* Game() const;
  void Connect(int cable);

  std::vector<engine::Ref<engine::Button>> cableEnds_;
  std::vector<engine::Ref<engine::Button>> sockets_;
  std::vector<engine::Ref<engine::SceneObject>> wires_;
  std::vector<bool> connected_;
  int selected_ = -1;
};
