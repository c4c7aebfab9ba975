#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/InputInjector.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Screen.h"
#include "engine/scene/UiRect.h"
#include "player/controls/ControllerSettingsUI.h"
#include "engine/services/FakeHapticsService.h"
#include "engine/services/FakeServices.h"
#include "player/PlayerManager.h"
#include "player/controls/FixedJoystick.h"
#include "player/controls/FixedTouchField.h"
#include "player/controls/MobileController.h"
#include "player/movement/RigidbodyFirstPersonController.h"
#include "player/run/RunController.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

namespace testsupport {

// Listens to a static event for as long as it lives.
template <class... Args>
class Listener {
 public:
  Listener(engine::Event<Args...>& event, std::function<void(Args...)> fn)
      : event_(event), id_(event.Listen(this, std::move(fn))) {}
  ~Listener() { event_.Remove(id_); }
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

 private:
  engine::Event<Args...>& event_;
  typename engine::Event<Args...>::Id id_;
};

// The game booted (persistent systems, fake device services, the physics of
// data/physics) on an 800 x 600 screen, then one of the player's scenes of
// data/scenes loaded and run past the start-of-game broadcast, so that every
// part of the player has subscribed its events.
class PlayerTestScene : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit PlayerTestScene(const std::string& scene = "PlayerTestFlat") : world({folder.Path()}) {
    engine::Screen::SetSize(800, 600);
    fakes = engine::FakeServices::Install(world.Engine());
    const std::string physics = std::string(FROSTBOUND_DATA_DIR) + "/physics/";
    std::vector<std::string> errors;
    world.Engine().AddModule<engine::PhysicsWorld>(
        engine::PhysicsSettings::LoadFile(physics + "settings.json", errors).value(),
        engine::PhysicsLayers::LoadFile(physics + "layers.json", errors).value());
    world.Boot();
    world.LoadScene(scene, kFrame);
    Frames(30);  // past the 0.2 s start-of-game delay
    hub = PlayerManager::Instance();
    mover = hub != nullptr ? hub->Controller() : nullptr;
    mobile = hub != nullptr ? hub->MobileFpsController() : nullptr;
    joystick = mobile != nullptr ? mobile->MoveJoystick() : nullptr;
    touchField = mobile != nullptr ? mobile->TouchField() : nullptr;
    run = mobile != nullptr ? mobile->GetRunController() : nullptr;
  }

  void SetUp() override {
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(mover, nullptr);
    ASSERT_NE(mobile, nullptr);
    ASSERT_NE(joystick, nullptr);
    ASSERT_NE(touchField, nullptr);
    ASSERT_NE(run, nullptr);
  }

  void Frames(int n) { world.Run().StepFrames(n, kFrame); }
  // Where the on-screen controls are, in screen pixels (the control canvas
  // scales with the screen).
  engine::UiRect& RectOf(const char* path) const {
    return static_cast<engine::UiRect&>(*hub->ControlUI()->transform().Find(path));
  }
  engine::Vec2 JoystickCentre() const { return RectOf("Joystick/Background").WorldRect().Center(); }
  float JoystickRadius() const { return RectOf("Joystick/Background").WorldRect().width * 0.5f; }
  engine::Vec2 SprintButtonCentre() const { return RectOf("Sprint Button").WorldRect().Center(); }
  // A point on the screen a number of joystick radii from its centre.
  engine::Vec2 OnJoystick(engine::Vec2 radii) const {
    return JoystickCentre() + radii * JoystickRadius();
  }
  engine::Vec3 Position() const { return mover->transform().Position(); }
  // Puts the body at a point, at rest.
  void PlaceAt(const engine::Vec3& p) {
    mover->transform().SetPosition(p);
    mover->Body()->SetVelocity(engine::Vec3(0.0f));
    Frames(2);
  }

  TempFolder folder;
  GameWorld world;
  engine::FakeServices fakes;
  engine::InputInjector in{world.Engine()};
  PlayerManager* hub = nullptr;
  RigidbodyFirstPersonController* mover = nullptr;
  MobileController* mobile = nullptr;
  FixedJoystick* joystick = nullptr;
  FixedTouchField* touchField = nullptr;
  RunController* run = nullptr;
};

}  // namespace testsupport
