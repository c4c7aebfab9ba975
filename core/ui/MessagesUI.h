#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
struct Sprite;
}

// Stand-in: the message and thought pop-ups. So far it takes the calls the
// player hub makes and keeps the last thought it was asked to show; showing
// the thoughts, the item toasts and the coin pop-up comes with the messages.
class MessagesUI : public engine::Component {
 public:
  void CallThought(const std::string& message) { lastThought_ = message; }
  void CallResourceThought(const std::shared_ptr<engine::Sprite>& icon, int count) {
    (void)icon, (void)count;
  }
  void CallMoneyThought(int count) { (void)count; }
  void OnOpenConfirmationWindow() {}
  void OnCloseConfirmationWindow() {}
  const std::string& LastThought() const { return lastThought_; }

 private:
  std::string lastThought_;
};
