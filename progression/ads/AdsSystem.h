#pragma once

#include "core/SingletonBehaviour.h"

// Stand-in: the one entry to advertising. So far it only answers whether an
// advertisement is showing (never); initialisation, rewarded and interstitial
// videos, pacing and the saved ads record come with advertising.
class AdsSystem : public SingletonBehaviour<AdsSystem> {
 public:
  bool AdIsShowing() const { return false; }

 protected:
  void AfterInit() override { engine::DontDestroyOnLoad(&sceneObject()); }
};
