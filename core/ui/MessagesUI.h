#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

// Stand-in: the message and thought pop-ups. So far it only keeps the
// thoughts it was asked to show, in order; the thought bubble, the item
// toasts and the coin pop-up come with the messages.
class MessagesUI : public engine::Component {
 public:
  void CallThought(const std::string& message) { thoughts_.push_back(message); }
  const std::vector<std::string>& Thoughts() const { return thoughts_; }

 private:
  std::vector<std::string> thoughts_;
};
