#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

class SaveSystem;
class Settings;

// The boot scene's first-run question and its routing. On the first launch
// (no "AcceptAds" in the settings store) it shows the consent panel; the
// answer is stored (1 accepted, -1 declined), the panel shrinks away and
// 0.3 s later the player is sent on. With an answer stored the panel stays
// hidden, the ads SDK starts with that answer and the player is sent on
// after `_storedAnswerRouteDelay` seconds. Escape answers as the decline
// button does.
//
// Where to (a direct load, without the loading screen): the main menu once
// the tutorial is passed and a game is saved, the default game scene when
// the tutorial is passed and nothing is saved, else the current tutorial
// scene. Nothing is loaded when a scene change already started from the
// boot scene (a run that goes straight to a scene).
class FirstRunRouter : public engine::Component {
 public:
  static constexpr float PanelHideTime = 0.2f;
  static constexpr float RouteDelayAfterAnswer = 0.3f;

  void Start() override;
  void Update() override;

  void OnAcceptButtonClick();
  void OnDeclineButtonClick();

  // Whether the consent panel asks now (shown and not answered yet).
  bool IsAsking() const;

  // The scene the routing loads for this tutorial record and save, or "" when
  // the settings name none. A tutorial number outside the list (a damaged
  // record) sends to the first tutorial scene.
  static std::string SceneToLoad(SaveSystem& save, const Settings& settings);

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("OnAcceptButtonClick", &FirstRunRouter::OnAcceptButtonClick);
    calls.Add("OnDeclineButtonClick", &FirstRunRouter::OnDeclineButtonClick);
    calls.Add("LoadScene", &FirstRunRouter::LoadScene);
  }

  void Fields(engine::FieldVisitor& v);

 private:
  void Answer(int answer);
  void LoadScene();

  engine::Ref<engine::Transform> acceptPanel_;
  engine::Ref<engine::Text> header_;
  engine::Ref<engine::Text> description_;
  engine::Ref<engine::Text> acceptText_;
  engine::Ref<engine::Text> declineText_;
  float storedAnswerRouteDelay_ = 0.1f;
  bool needToShowPanel_ = false;
  bool answered_ = false;
};
