#pragma once

#include <string>

#include "core/ui/CharacterThought.h"
#include "core/ui/MessagesUI.h"
#include "tests/core/ui/UiFixture.h"

namespace uitest {

// The thought bubble of the message canvas (0.3 s pop, 2.5 s shown, 0.8 s
// fade).
class ThoughtTest : public UiTest {
 protected:
  ThoughtTest() {
    canvas = Spawn("MessageCanvas");
    Step();  // the canvas's first frame
    thought = canvas->GetComponent<MessagesUI>()->Thought();
  }

  std::string Shown() const { return thought->MessageText()->GetText(); }
  bool OnScreen() const { return thought->sceneObject().ActiveInHierarchy(); }
  // From the start of a thought to the bubble being free again.
  double Cycle() const { return thought->ShowTime() + thought->HideTime() * 1.2; }

  engine::SceneObject* canvas = nullptr;
  CharacterThought* thought = nullptr;
};

}  // namespace uitest
