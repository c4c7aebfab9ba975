/*
 * Runs one scene exit as a short exchange: the player's sensor touches the exit, the dialog asks,
 * and the answer either starts the scene change or closes the dialog. isAsking_ marks the open
 * question and isLeaving_ an accepted change; together they keep repeated contacts and answers
 * from acting twice. SetEvents must run before the exit can react, and ClearEvents undoes it.
 */
#include "core/TransitionObject.h"

#include "core/GameController.h"
#include "core/SaveSystem.h"
#include "core/ui/ConfirmationWindow.h"
#include "engine/core/Log.h"
#include "engine/data/DataLibrary.h"
#include "engine/data/FieldCodec.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "player/PlayerManager.h"
#include "player/sensor/CollisionHandler.h"

void TransitionObject::SetEvents() {
  if (CollisionHandler* sensor = CollisionHandler::Instance()) {
    sensor->OnCollisionEnter.Add(this, &TransitionObject::OnSensorEnter);
    // Remembered so that ClearEvents unsubscribes from this same sensor, even if another has
    // become the instance by then.
    sensor_ = sensor;
  }
  if (ConfirmationWindow* dialog = confirmationWindow_.Get()) {
    dialog->OnApprove.Add(this, &TransitionObject::OnApprove);
    dialog->OnCancel.Add(this, &TransitionObject::OnCancel);
    subscribedWindow_ = dialog;
  }
}

void TransitionObject::ClearEvents() {
  if (CollisionHandler* sensor = sensor_.Get()) {
    sensor->OnCollisionEnter.Remove(this, &TransitionObject::OnSensorEnter);
  }
  if (ConfirmationWindow* dialog = subscribedWindow_.Get()) {
    dialog->OnApprove.Remove(this, &TransitionObject::OnApprove);
    dialog->OnCancel.Remove(this, &TransitionObject::OnCancel);
  }
  sensor_ = nullptr;
  subscribedWindow_ = nullptr;
}

void TransitionObject::OnSensorEnter(engine::Collider& other) {
  // The sensor reports whatever it touches, so each exit answers only for a collider on its own
  // object.
  if (other.sceneObject().GetComponent<TransitionObject>() != this) return;
  if (isAsking_ || isLeaving_ || GameController::IsTransiting()) return;
  ConfirmationWindow* dialog = confirmationWindow_.Get();
  if (dialog == nullptr) {
    engine::Log::Error("The scene exit '" + sceneObject().Name() + "' has no confirmation dialog");
    return;
  }
  isAsking_ = true;
  if (PlayerManager* hub = PlayerManager::Instance()) hub->OnOpenConfirmationWindow();
  if (engine::SceneObject* canvas = confirmationCanvasObject_.Get()) canvas->SetActive(true);
  dialog->Init(ConfirmationTypes::SceneTransition, sceneNameLoad_, false);
}

void TransitionObject::OnApprove() {
  // An answer counts only for the exit that asked; others subscribed to the same dialog ignore it.
  if (!isAsking_) return;
  isAsking_ = false;
  if (isLeaving_ || GameController::IsTransiting()) return;  // a change is under way already
  const engine::DataLibrary* data = engine::DataLibrary::Find();
  // Without a data library the registration test is left out; an empty name and the loading scene
  // itself are still refused.
  if (sceneNameLoad_.empty() || sceneNameLoad_ == GameController::TransitionSceneName ||
      (data != nullptr && !data->IsSceneRegistered(sceneNameLoad_))) {
    engine::Log::Error("The scene exit '" + sceneObject().Name() + "' leads to '" + sceneNameLoad_ +
                       "', which is not a scene of the game; the player stays");
    CloseDialog();
    return;
  }
  // The progress since the last save goes with the player.
  if (SaveSystem* save = SaveSystem::Instance()) save->Save(true);
  // The save above has already been made, so it stands even if the change is refused here and the
  // player stays.
  if (!GameController::OnTransiteScene(sceneNameLoad_)) {
    CloseDialog();
    return;
  }
  // Set only once the change is accepted and not cleared here, so this exit asks no more. The
  // dialog is not closed on this path.
  isLeaving_ = true;
  GameController::LoadSceneDelay();
}

void TransitionObject::OnCancel() {
  if (!isAsking_) return;
  isAsking_ = false;
  CloseDialog();
}

void TransitionObject::CloseDialog() {
  if (PlayerManager* hub = PlayerManager::Instance()) hub->OnCloseConfirmationWindow();
  if (engine::SceneObject* canvas = confirmationCanvasObject_.Get()) canvas->SetActive(false);
}

void TransitionObject::Fields(engine::FieldVisitor& v) {
  v.Field("_sceneNameLoad", sceneNameLoad_);
  v.Field("_confirmationCanvasObject", confirmationCanvasObject_);
  v.Field("_confirmationWindow", confirmationWindow_);
}
