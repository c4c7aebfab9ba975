/*
 * Turns connection probes into either a remembered status or a pause of the whole game. The
 * system's own checks go through RequestProbe, which folds them into a probe already in flight;
 * the answer reaches OnProbeResult, which drops stale ones and hands full checks to ApplyCheck.
 * While the game is blocked, the named call CheckConnection keeps the cycle going, queued again by
 * ApplyCheck after each failure. SetCheckEvents and ResetCheckEvents form a pair, and watching_
 * records whether the handlers are attached.
 */
#include "progression/internet/InternetConnectionSystem.h"

#include "core/GameController.h"
#include "core/Initializer.h"
#include "core/LocalizationIDs.h"
#include "core/SaveSystem.h"
#include "core/TimeSystem.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/services/HttpProbeService.h"
#include "engine/services/Services.h"
#include "progression/ads/AdsSystem.h"
#include "progression/ui/PauseUI.h"

namespace {

// Looked up afresh on each use; null when either the services or the probe is absent, so callers
// have to test it.
engine::HttpProbeService* Probe() {
  const engine::Services* services = engine::Services::Find();
  return services != nullptr ? services->FindHttpProbe() : nullptr;
}

}  // namespace

void InternetConnectionSystem::AfterInit() {
  engine::DontDestroyOnLoad(&sceneObject());
  ShowBlockingCanvas(false);
}

void InternetConnectionSystem::SetCheckEvents() {
  // A second start detaches the old handlers first. The reset also clears probePending_, so the
  // probe below is really sent and not folded into an older one.
  if (watching_) ResetCheckEvents();
  watching_ = true;
  SaveSystem::OnFinishLoading.Add(this, &InternetConnectionSystem::CheckConnectionDelay);
  PauseUI::OnClosePauseWindow.Add(this, &InternetConnectionSystem::CheckConnectionDelay);
  TimeSystem::OnFinishSkipping.Add(this, &InternetConnectionSystem::CheckConnectionDelay);
  RequestProbe(false);
}

void InternetConnectionSystem::ResetCheckEvents() {
  SaveSystem::OnFinishLoading.Remove(this, &InternetConnectionSystem::CheckConnectionDelay);
  PauseUI::OnClosePauseWindow.Remove(this, &InternetConnectionSystem::CheckConnectionDelay);
  TimeSystem::OnFinishSkipping.Remove(this, &InternetConnectionSystem::CheckConnectionDelay);
  watching_ = false;
  // What is in flight now answers a scene that is gone.
  ++generation_;
  // The stale answer returns early from OnProbeResult and never clears this flag; left set, it
  // would keep every later probe from being sent.
  probePending_ = false;
  fullCheckWanted_ = false;
  // A blocked game keeps re-checking until it is let go.
  if (needToResume_) {
    CancelCall("CheckConnection");
    CallLater("CheckConnection", checkConnectPerSeconds_);
  }
}

void InternetConnectionSystem::CheckConnectionDelay() { CallLater("CheckConnection", CheckDelay); }

void InternetConnectionSystem::CheckConnection() { RequestProbe(true); }

void InternetConnectionSystem::CheckInternetConnection(std::function<void(bool)> action) {
  engine::HttpProbeService* probe = Probe();
  if (probe == nullptr) {
    engine::Log::Warning("The internet check has no probe service; the connection is not checked");
    return;
  }
  probe->Probe([action = std::move(action)](const engine::ProbeResult& result) {
    if (action) action(result.ok);
  });
}

void InternetConnectionSystem::RequestProbe(bool full) {
  // Noted before the pending test, so a full request upgrades a light probe in flight. Example:
  // SetCheckEvents sends a light probe, CheckConnection follows before the answer, and that one
  // answer then runs ApplyCheck.
  if (full) fullCheckWanted_ = true;
  if (probePending_) return;  // the probe in flight answers this request too
  if (Probe() == nullptr) {
    CheckInternetConnection({});  // says why nothing is checked
    // No answer will come to clear the wish, so it must not linger into the next request.
    fullCheckWanted_ = false;
    return;
  }
  probePending_ = true;
  // The answer can come after a reset or after this object is gone, so the callback carries the
  // generation at sending time and a Ref instead of a bare pointer.
  const int generation = generation_;
  engine::Ref<InternetConnectionSystem> self(this);
  CheckInternetConnection([self, generation](bool ok) {
    if (InternetConnectionSystem* system = self.Get()) system->OnProbeResult(generation, ok);
  });
}

// Example: a probe sent at generation 4 answers after a reset has made it 5. It must not touch the
// flags, which may by then belong to a newer probe.
void InternetConnectionSystem::OnProbeResult(int generation, bool ok) {
  if (generation != generation_) return;  // asked for before a reset
  probePending_ = false;
  const bool full = fullCheckWanted_;
  fullCheckWanted_ = false;
  if (full) {
    ApplyCheck(ok);
  } else {
    lastConnectionStatus_ = ok;
  }
}

void InternetConnectionSystem::ApplyCheck(bool requestSucceeded) {
  const Initializer* initializer = Initializer::Instance();
  const bool checkInForce = initializer != nullptr && initializer->CheckInternet();
  const engine::HttpProbeService* probe = Probe();
  const bool anyNetwork =
      probe != nullptr && probe->Reachability() != engine::NetworkReachability::NotReachable;
  const AdsSystem* ads = AdsSystem::Instance();
  const bool checkEnabled = ads != nullptr && ads->Data().IsCheckInternetEnabled;
  // Blocking needs all four at once: the check in force, a failed request, no network reported and
  // the ads switch on. A failed request on a device that still reports a network counts as
  // connected, and so does a missing Initializer or AdsSystem.
  const bool connected = !checkInForce || requestSucceeded || anyNetwork || !checkEnabled;
  if (connected) {
    if (needToResume_) {
      needToResume_ = false;
      ShowBlockingCanvas(false);
      GameController::Resume();
    }
    lastConnectionStatus_ = true;
    CancelCalls();
    return;
  }
  // Pause and notice come once per outage. A failed re-check while blocked only queues the next
  // one, so each Pause here is matched by one Resume above.
  if (!needToResume_) {
    needToResume_ = true;
    GameController::Pause();
    ShowBlockingCanvas(true);
    if (engine::Text* header = header_.Get()) header->SetText(Localize(LocalizationIDs::Menu_NoInternetHeader));
    if (engine::Text* desc = desc_.Get()) desc->SetText(Localize(LocalizationIDs::Menu_NoInternetDesc));
  }
  lastConnectionStatus_ = false;
  // One re-check waits at a time.
  CancelCall("CheckConnection");
  CallLater("CheckConnection", checkConnectPerSeconds_);
}

void InternetConnectionSystem::ShowBlockingCanvas(bool shown) {
  if (engine::SceneObject* canvas = blockingCanvas_.Get()) canvas->SetActive(shown);
}

void InternetConnectionSystem::Fields(engine::FieldVisitor& v) {
  v.Field("_blockingCanvas", blockingCanvas_);
  v.Field("_header", header_);
  v.Field("_desc", desc_);
  v.Field("_checkConnectPerSeconds", checkConnectPerSeconds_);
}
