// Opens one scene of the authored data in a window and runs it: the desktop
// front end (window, drawing, input) on the engine's frame path, without the
// game's start-up around it.
//
//   frostbound_viewer [--data DIR] [--scene NAME] [--save-dir DIR] [--fly]
//                     [--screenshot-at SECONDS FILE.png] [--frames N]
//
// --fly puts a free camera on the scene's main camera: click to lock the
// mouse and look, W A S D Q E to move, Shift to hurry, Escape to free it.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameTypes.h"
#include "engine/core/Log.h"
#include "engine/data/DataLibrary.h"
#include "engine/data/TypeRegistry.h"
#include "engine/modules/PlatformModules.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/BuildSettings.h"
#include "engine/services/DesktopServices.h"
#include "engine/storage/Storage.h"
#include "engine/window/FlyCamera.h"
#include "engine/window/WindowFrontEnd.h"

namespace {

// Turns the command line into folders, a scene name and run options, then sets up the engine step
// by step and hands control to the window's run loop. The order matters: the types are registered
// before the data is installed, the build settings supply the password storage needs, and storage
// and the desktop services share one save folder. The window opens before the scene is requested.
// A bad command line exits with 2 and the usage text, a failed set-up or run with 1, and a normal
// end with 0.
int Fail(const std::string& message) {
  std::fprintf(stderr, "frostbound_viewer: %s\n", message.c_str());
  return 1;
}

int Usage(const std::string& message) {
  std::fprintf(stderr,
               "frostbound_viewer: %s\nusage: frostbound_viewer [--data DIR] [--scene NAME] "
               "[--save-dir DIR] [--fly] [--screenshot-at SECONDS FILE.png] [--frames N]\n",
               message.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path dataFolder = engine::DataLibrary::DefaultRoot();
  std::filesystem::path saveFolder;
  std::string scene;
  bool fly = false;
  engine::WindowRunOptions run;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Moves i onto the value it returns, so the loop does not read that value as an option. At the
    // end of the arguments it returns null and leaves i alone.
    auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (arg == "--data") {
      const char* v = next();
      if (v == nullptr) return Usage("--data needs a folder");
      dataFolder = v;
    } else if (arg == "--scene") {
      const char* v = next();
      if (v == nullptr) return Usage("--scene needs a scene name");
      scene = v;
    } else if (arg == "--save-dir") {
      const char* v = next();
      if (v == nullptr) return Usage("--save-dir needs a folder");
      saveFolder = v;
    } else if (arg == "--fly") {
      fly = true;
    } else if (arg == "--screenshot-at") {
      const char* seconds = next();
      const char* file = next();
      char* end = nullptr;
      // The null tests come first because strtod must not get a null. The comma stores the number,
      // then checks that parsing reached the end of the text: "1.5" passes, "1.5s" stops at the s
      // and is refused. Writing !(x >= 0) instead of x < 0 also refuses "nan", which strtod
      // accepts.
      if (seconds == nullptr || file == nullptr ||
          (run.screenshotAt = std::strtod(seconds, &end), *end != '\0') ||
          !(run.screenshotAt >= 0.0)) {
        return Usage("--screenshot-at needs a number of seconds and a PNG file");
      }
      run.screenshotFile = file;
    } else if (arg == "--frames") {
      const char* v = next();
      char* end = nullptr;
      // Same pattern in base 10: "12.5" stops at the dot and is refused, and so is a negative
      // count, while 0 is accepted.
      if (v == nullptr || (run.maxFrames = std::strtoll(v, &end, 10), *end != '\0') ||
          run.maxFrames < 0) {
        return Usage("--frames needs a whole number of frames");
      }
    } else {
      return Usage("unknown option " + std::string(arg));
    }
  }

  // Declared before the engine, so it is destroyed after it.
  engine::TypeRegistry types;
  RegisterGameTypes(types);
  engine::Engine engine;
  engine::InstallPlatformModules(engine);
  engine::DataLibrary& data = engine::InstallData(engine, types, dataFolder);
  // Problems in the data are printed but do not stop the viewer, unlike the build settings below.
  for (const std::string& p : data.Problems()) std::fprintf(stderr, "data: %s\n", p.c_str());
  std::vector<std::string> errors;
  const auto build = engine::BuildSettings::Load(dataFolder / engine::BuildSettings::kFileName, &errors);
  if (!build) {
    for (const std::string& e : errors) std::fprintf(stderr, "frostbound_viewer: %s\n", e.c_str());
    return 1;
  }
  engine::StorageOptions storage;
  storage.password = build->savePassword;
  // Without --save-dir the saves go to a "viewer" subfolder, apart from whatever lies directly in
  // the default folder.
  storage.saveFolder = saveFolder.empty()
                           ? engine::DesktopServices::DefaultPersistentDataFolder() / "viewer"
                           : saveFolder;
  engine::Storage::Install(engine, storage);
  engine::DesktopServicesConfig services;
  services.dataFolder = dataFolder;
  services.persistentDataFolder = storage.saveFolder;
  if (!engine::DesktopServices::Install(engine, services, &errors)) {
    for (const std::string& e : errors) std::fprintf(stderr, "frostbound_viewer: %s\n", e.c_str());
    return 1;
  }

  engine::WindowFrontEnd front;
  std::string error;
  if (!front.Open(dataFolder, error)) return Fail(error);
  // A missing font is only reported; the run goes on without texts.
  if (!front.FontProblem().empty()) {
    std::fprintf(stderr, "frostbound_viewer: no font, texts are not drawn (%s)\n",
                 front.FontProblem().c_str());
  }

  // Without --scene the first scene the data lists is taken. If it lists none, the name stays
  // empty and goes to LoadScene like that.
  if (scene.empty() && !data.SceneNames().empty()) scene = data.SceneNames().front();
  if (!engine::SceneLoader::Current().LoadScene(scene)) return Fail("cannot load the scene " + scene);
  engine::Time::SetTargetFrameRate(60);
  if (fly) {
    // The scene is built at the end of the first frame; the camera joins then.
    struct AddFlyCamera : engine::Component {
      AddFlyCamera() : engine::Component(engine::ComponentKind::Behaviour) {}
      // Tries again each frame until a main camera exists. A camera that already has a FlyCamera
      // keeps it and gets no second one; in both cases the helper then destroys its own object, so
      // this happens once.
      void Update() override {
        if (engine::Camera* camera = engine::Camera::Main()) {
          if (camera->sceneObject().GetComponent<engine::FlyCamera>() == nullptr) {
            camera->sceneObject().AddComponent<engine::FlyCamera>();
          }
          engine::Destroy(&sceneObject());
        }
      }
    };
    engine::SceneObject* helper = engine::SceneObject::Create("Viewer Fly Camera");
    // The helper is created before the requested scene is built, so it has to outlive the scene
    // change to find the new camera.
    engine::DontDestroyOnLoad(helper);
    helper->AddComponent<AddFlyCamera>();
  }

  if (!front.Run(engine, run, error)) return Fail(error);
  return 0;
}
