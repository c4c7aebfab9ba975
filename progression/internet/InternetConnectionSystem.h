#pragma once

#include "core/SingletonBehaviour.h"

// Stand-in: the internet check. So far it only counts the calls that switch
// its checks on and off; the probe, the dialog and the pacing come with the
// internet check.
class InternetConnectionSystem : public SingletonBehaviour<InternetConnectionSystem> {
 public:
  void SetCheckEvents() { checking_ = true; }
  void ResetCheckEvents() { checking_ = false; }
  bool IsChecking() const { return checking_; }

 protected:
  void AfterInit() override { engine::DontDestroyOnLoad(&sceneObject()); }

 private:
  bool checking_ = false;
};
