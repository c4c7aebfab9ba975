#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Base of the animated pop-ups of the message canvas (the character's
// thought, the resource pop-ups). One cycle: the panel pops up, stays
// `_showTime`, then fades out while it drifts up the screen; 1.2 x the fade
// later it is hidden, put back as it was, and ready for the next message.
class MainMessage : public engine::Component {
 public:
  // Starts a cycle with the text already set.
  void ShowMessage();
  // Fades the text and the panel out and moves the panel up by
  // `_percentUpScreen` of the screen height.
  void HideMessage();
  // Hides the text and the panel and restores their start state.
  void ReadyToShowNextMessage();

  bool IsReadyToShow() const { return readyToShow_; }
  engine::Text* MessageText() const { return messageText_.Get(); }
  engine::Image* BackgroundPanel() const { return backgroundPanel_.Get(); }
  float ShowTime() const { return showTime_; }
  float HideTime() const { return hideTime_; }

  // Remembers the panel's start position and colour.
  void Start() override;
  // The text a player reads on this message while it is shown.
  virtual std::string ShownText() const;

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("HideMessage", &MainMessage::HideMessage);
    calls.Add("ReadyToShowNextMessage", &MainMessage::ReadyToShowNextMessage);
  }

  void Fields(engine::FieldVisitor& v);

 protected:
  // The start state, taken once: in the first frame, or by the first show
  // when that comes earlier (a pop-up shown as soon as it is spawned).
  void RememberStartState();
  // Puts the panel back to its start position and colour and the text to its
  // normal colour; ready for a message.
  void RestoreStartState();

  engine::Ref<engine::Text> messageText_;
  engine::Ref<engine::Image> backgroundPanel_;
  engine::Color colorText_ = engine::Color::White();
  float panelScaleTime_ = 0.3f;
  float showTime_ = 2.0f;
  float percentUpScreen_ = 0.05f;
  float hideTime_ = 0.8f;
  engine::Vec3 panelStartPosition_{0.0f};
  engine::Color backgroundPanelStartColor_ = engine::Color::White();
  bool readyToShow_ = true;
  bool startStateTaken_ = false;
};
