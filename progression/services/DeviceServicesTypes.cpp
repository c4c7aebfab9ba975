/*
 * Enters ten component classes in the type registry, each under a string equal to its class name.
 */
#include "progression/services/DeviceServicesTypes.h"

#include "engine/data/TypeRegistry.h"
#include "progression/rate/RateApp.h"
#include "progression/rate/RateGamePanel.h"
#include "progression/services/InAppUpdate.h"
#include "progression/services/Notification.h"
#include "progression/ui/AboutGameWindow.h"
#include "progression/ui/FeedBackButton.h"
#include "progression/ui/FrameRateCounter.h"
#include "progression/ui/GameVersionView.h"
#include "progression/ui/HideFPSCounter.h"
#include "progression/ui/HideGameVersion.h"

void RegisterDeviceServicesTypes(engine::TypeRegistry& types) {
  // The string is independent of the C++ identifier. Renaming a class does not change its
  // registered name, and data that refers to the name keeps matching only while the string stays
  // the same.
  types.Register<RateApp>("RateApp");
  types.Register<RateGamePanel>("RateGamePanel");
  types.Register<Notification>("Notification");
  types.Register<InAppUpdate>("InAppUpdate");
  types.Register<AboutGameWindow>("AboutGameWindow");
  types.Register<FeedBackButton>("FeedBackButton");
  types.Register<GameVersionView>("GameVersionView");
  types.Register<HideGameVersion>("HideGameVersion");
  types.Register<HideFPSCounter>("HideFPSCounter");
  types.Register<FrameRateCounter>("FrameRateCounter");
}
