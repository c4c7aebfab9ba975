/*
 * Darkens the surroundings of a square opening by fading a list of images, and moves the four
 * border pieces to fit the opening's size. Showing and hiding share one list of fade routines and
 * one delayed switch-off. Both stop what the previous call left running before they start their
 * own, so the latest call decides the outcome.
 */
#include "progression/tutorial/TutorialTouchWindow.h"

#include "core/zelt/ZeltLibrary.h"
#include "engine/data/FieldCodec.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/UiRect.h"
#include "engine/ui/Image.h"

namespace {

// The hide's images go off this long after their fade started.
constexpr float kOffAfter = 0.4f;

}  // namespace

void TutorialTouchWindow::Fields(engine::FieldVisitor& v) {
  v.Field("_blackImages", blackImages_);
  v.Field("_center", center_);
  v.Field("_left", left_);
  v.Field("_right", right_);
  v.Field("_top", top_);
  v.Field("_bottom", bottom_);
}

void TutorialTouchWindow::Start() {
  if (left_) leftDefaultPos_ = left_->LocalPosition();
  if (right_) rightDefaultPos_ = right_->LocalPosition();
  if (top_) topDefaultPos_ = top_->LocalPosition();
  if (bottom_) bottomDefaultPos_ = bottom_->LocalPosition();
}

// Stops the delayed switch-off as well as the fades: left running after a quick hide and show, it
// would turn off the images just shown.
void TutorialTouchWindow::StopFades() {
  for (engine::RoutineHandle& fade : fades_) StopRoutine(fade);
  fades_.clear();
  StopRoutine(hide_);
}

void TutorialTouchWindow::ShowWindow(float alpha) {
  if (!sceneObject().ActiveInHierarchy()) sceneObject().SetActive(true);
  StopFades();
  for (const auto& ref : blackImages_) {
    engine::Image* image = ref.Get();
    if (image == nullptr) continue;
    image->sceneObject().SetActive(true);
    image->SetEnabled(true);
    fades_.push_back(StartRoutine(ZeltLibrary::ChangeImageAlpha(image, alpha, AnimationTime)));
  }
}

void TutorialTouchWindow::SetSize(float size) {
  // For size 300, half is 150: the side pieces stand at x -1650 and 1650, the top and bottom ones
  // at y 1150 and -1150.
  const float half = size * 0.5f;
  if (engine::UiRect* center = center_.Get()) center->SetSizeDelta({size, size});
  if (engine::UiRect* left = left_.Get()) left->SetAnchoredPosition({-half - SideReach, left->AnchoredPosition().y});
  if (engine::UiRect* right = right_.Get()) right->SetAnchoredPosition({half + SideReach, right->AnchoredPosition().y});
  if (engine::UiRect* top = top_.Get()) {
    top->SetAnchoredPosition({top->AnchoredPosition().x, half + TopReach});
    top->SetSizeDelta({size, top->SizeDelta().y});
  }
  if (engine::UiRect* bottom = bottom_.Get()) {
    bottom->SetAnchoredPosition({bottom->AnchoredPosition().x, -half - TopReach});
    bottom->SetSizeDelta({size, bottom->SizeDelta().y});
  }
}

void TutorialTouchWindow::HideWindow() {
  if (!sceneObject().ActiveInHierarchy()) return;
  StopFades();
  for (const auto& ref : blackImages_) {
    if (engine::Image* image = ref.Get()) {
      fades_.push_back(StartRoutine(ZeltLibrary::ChangeImageAlpha(image, 0.0f, AnimationTime)));
    }
  }
  hide_ = StartRoutine(FadeOutAndOff());
}

engine::Routine TutorialTouchWindow::FadeOutAndOff() {
  // The wait outlasts the 0.3 s fade by 0.1 s, so the images are not cut off while still visible.
  co_await engine::Wait(kOffAfter);
  for (const auto& ref : blackImages_) {
    if (engine::Image* image = ref.Get()) image->sceneObject().SetActive(false);
  }
}
