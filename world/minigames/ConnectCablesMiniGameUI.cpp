/*
 * Turns presses and digit keys into pairs of cable and socket, and reports each match to the
 * owning game. PressCable stores the choice in selected_, PressSocket consumes it, and Connect
 * marks the pair done. Start sizes connected_ to the cable ends, so it has to run before a
 * connection is made.
 */
#include "world/minigames/ConnectCablesMiniGameUI.h"

#include "engine/data/FieldCodec.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "world/minigames/ConnectCablesMiniGame.h"
#include "world/minigames/MiniGameInput.h"

void ConnectCablesMiniGameUI::Fields(engine::FieldVisitor& v) {
  MiniGameUI::Fields(v);
  v.Field("_cableEnds", cableEnds_);
  v.Field("_sockets", sockets_);
  v.Field("_wires", wires_);
}

ConnectCablesMiniGame* ConnectCablesMiniGameUI::Game() const {
  return dynamic_cast<ConnectCablesMiniGame*>(Owner());
}

bool ConnectCablesMiniGameUI::IsConnected(int cable) const {
  // The sign test comes before the cast, since -1 as size_t would be a huge index.
  return cable >= 0 && static_cast<size_t>(cable) < connected_.size() && connected_[static_cast<size_t>(cable)];
}

void ConnectCablesMiniGameUI::Start() {
  MiniGameUI::Start();
  connected_.assign(cableEnds_.size(), false);
  for (const engine::Ref<engine::SceneObject>& wire : wires_) {
    if (wire) wire->SetActive(false);
  }
}

void ConnectCablesMiniGameUI::PressCable(int cable) {
  if (cable < 0 || static_cast<size_t>(cable) >= cableEnds_.size() || IsConnected(cable)) return;
  selected_ = cable;
  if (ConnectCablesMiniGame* game = Game()) game->OnBatteryPressed(cable);
}

void ConnectCablesMiniGameUI::PressSocket(int socket) {
  const int cable = selected_;
  // Cleared before the checks, so a wrong socket also drops the cable.
  selected_ = -1;
  if (cable < 0 || socket != cable || IsConnected(cable)) return;
  Connect(cable);
}

void ConnectCablesMiniGameUI::Connect(int cable) {
  const auto i = static_cast<size_t>(cable);
  connected_[i] = true;
  if (i < wires_.size() && wires_[i]) wires_[i]->SetActive(true);
  if (engine::Button* end = cableEnds_[i].Get()) end->SetInteractable(false);
  if (i < sockets_.size()) {
    if (engine::Button* socket = sockets_[i].Get()) socket->SetInteractable(false);
  }
  // Comes last because the final cable solves the puzzle, and ExitFrame then destroys this screen.
  if (ConnectCablesMiniGame* game = Game()) game->PlaceEffect();
}

void ConnectCablesMiniGameUI::Update() {
  const int digit = MiniGameInput::DigitDown();
  if (digit < 1) return;
  if (selected_ < 0) {
    // Key 1 stands for index 0; the first digit picks a cable and the next one a socket.
    PressCable(digit - 1);
  } else {
    PressSocket(digit - 1);
  }
}
