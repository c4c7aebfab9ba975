#pragma once

#include <functional>

#include "core/SingletonBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/ui/Text.h"

// The internet check (a persistent system). Once a game with the tutorial
// behind it is loaded, it probes the build's probe address through the HTTP
// probe service and keeps the last result for the rewarded offers and the ad
// warning. Two seconds after each load, each close of the pause window and
// each end of a time skip it checks again; when the check is switched on (the
// start-up flag and the ads record's switch) and the device is clearly offline
// (the probe failed and the device reports no network at all) it pauses the
// game behind its full-screen notice, re-checks every
// `_checkConnectPerSeconds` seconds and lets the game go on once connected.
//
// One probe is in flight at a time: a check asked for meanwhile is answered by
// that probe's result. A result that arrives after ResetCheckEvents (a scene
// change) is ignored. The probe's timeout is the service's.
class InternetConnectionSystem : public SingletonBehaviour<InternetConnectionSystem> {
 public:
  // Seconds from a load, a closed pause window or a finished skip to the check.
  static constexpr float CheckDelay = 2.0f;

  // Starts watching: the three moments above, and one probe now whose result
  // only sets ConnectionStatus.
  void SetCheckEvents();
  // Stops watching (the scene's objects are forgotten or the save cleared).
  void ResetCheckEvents();
  // A check CheckDelay seconds from now.
  void CheckConnectionDelay();
  // A check now: probe, then block or release the game.
  void CheckConnection();
  // Probes once and reports whether the request ended without an error (on the
  // main thread, in a later frame). Without a probe service nothing is
  // reported.
  void CheckInternetConnection(std::function<void(bool)> action);

  // The last result (true until a probe says otherwise).
  bool ConnectionStatus() const { return lastConnectionStatus_; }
  // Whether the game is paused behind the notice.
  bool IsBlocking() const { return needToResume_; }
  bool IsWatching() const { return watching_; }
  bool ProbePending() const { return probePending_; }

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("CheckConnection", &InternetConnectionSystem::CheckConnection);
  }

  void Fields(engine::FieldVisitor& v);

 protected:
  void AfterInit() override;

 private:
  // Asks for a probe; `full` makes its result a whole check.
  void RequestProbe(bool full);
  void OnProbeResult(int generation, bool ok);
  void ApplyCheck(bool requestSucceeded);
  void ShowBlockingCanvas(bool shown);

  engine::Ref<engine::SceneObject> blockingCanvas_;
  engine::Ref<engine::Text> header_;
  engine::Ref<engine::Text> desc_;
  float checkConnectPerSeconds_ = 5.0f;
  bool needToResume_ = false;
  bool lastConnectionStatus_ = true;
  bool watching_ = false;
  bool probePending_ = false;
  bool fullCheckWanted_ = false;
  // Raised by each reset: results of probes asked for before it are stale.
  int generation_ = 0;
};
