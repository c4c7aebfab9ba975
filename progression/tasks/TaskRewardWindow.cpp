/*
 * Shows a finished task's reward and pays it once, either plainly or threefold. Init keeps the
 * reward and resets the flags; a click raises isClaiming_, which shuts out further clicks. Every
 * claim, direct or through a video's callbacks, ends in GrantAndClose, where isGranted_ lets a
 * single grant through. Items go to the backpack, while coins are summed and paid together. Hide
 * comes last, so its save follows the grant.
 */
#include "progression/tasks/TaskRewardWindow.h"

#include <algorithm>
#include <limits>

#include "core/LocalizationIDs.h"
#include "core/SaveSystem.h"
#include "core/sound/SoundSystem.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/scene/SceneObject.h"
#include "inventory/InventoryManager.h"
#include "inventory/items/Item.h"
#include "player/PlayerManager.h"
#include "progression/ads/AdsSettings.h"
#include "progression/ads/AdsSystem.h"
#include "progression/tasks/TaskSystem.h"

namespace {

using L = LocalizationIDs;

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
  if (engine::Text* t = text.Get()) t->SetText(std::move(value));
}

void Click() {
  if (SoundSystem* sound = SoundSystem::Instance()) sound->TryToClick();
}

}  // namespace

void TaskRewardWindow::Start() {
  SetText(headerText_, Localize(L::Tasks_Header));
  SetText(descriptionText_, Localize(L::Tasks_Reward));
  SetText(claimX3Text_, Localize(L::Tasks_ClaimX3));
  SetText(claimText_, Localize(L::Tasks_Claim));
}

// Both are switched together, so the window takes pointer input only while it is drawn.
void TaskRewardWindow::SetCanvasEnabled(bool enabled) {
  if (engine::Canvas* canvas = canvas_.Get()) canvas->SetEnabled(enabled);
  if (engine::GraphicRaycaster* raycaster = raycaster_.Get()) raycaster->SetEnabled(enabled);
}

void TaskRewardWindow::SetButtonsInteractable(bool on) {
  for (const engine::Ref<engine::Button>* button : {&claimRVButton_, &claimButton_}) {
    if (engine::Button* b = button->Get()) b->SetInteractable(on);
  }
}

void TaskRewardWindow::Init(const TaskReward& reward, int taskNumber) {
  SetCanvasEnabled(true);
  Window::Init();
  isShown_ = true;
  // The same window serves one task after another, so the marks left by the last claim must be
  // cleared or the new reward could not be claimed.
  isClaiming_ = false;
  isGranted_ = false;
  lastRewardKoef_ = 1;
  currentReward_ = reward;
  taskNumber_ = taskNumber;
  // The shorter list decides, as it does in Grant: 3 items with 2 counts make 2 entries.
  const size_t items = std::min(reward.Items.size(), reward.Counts.size());
  // Entries beyond the icons are only left undrawn. Grant walks the kept reward and not the icons,
  // so they are still paid.
  if (items > rewardIcons_.size()) {
    engine::Log::Warning("The task reward has " + std::to_string(items) + " entries; the window shows " +
                         std::to_string(rewardIcons_.size()));
  }
  for (size_t i = 0; i < rewardIcons_.size(); ++i) {
    engine::Image* icon = rewardIcons_[i].Get();
    const bool used = i < items;
    if (icon != nullptr) {
      icon->SetEnabled(used);
      const Item* item = used ? reward.Items[i].Get() : nullptr;
      if (item != nullptr) icon->SetSprite(item->Icon);
    }
    if (i < rewardCounters_.size()) {
      SetText(rewardCounters_[i], used ? "x" + std::to_string(reward.Counts[i]) : "");
    }
  }
  if (!rewardPanels_.empty()) {
    if (engine::Transform* first = rewardPanels_.front().Get()) {
      // A lone reward is drawn larger. The 1.0 case is needed as well, because an earlier reward
      // may have left the panel at 1.4.
      first->SetLocalScale(engine::Vec3(items == 1 ? 1.4f : 1.0f));
    }
  }
  // Task number 0 gets its threefold reward without a video, so the video icon is hidden;
  // OnClaimRVClicked makes the same test.
  if (engine::SceneObject* rvIcon = claimRvIcon_.Get()) rvIcon->SetActive(taskNumber != 0);
  if (engine::Button* x3 = claimRVButton_.Get()) {
    x3->sceneObject().SetActive(true);
    if (engine::Button* claim = claimButton_.Get()) {
      const engine::Vec3 x3Pos = x3->transform().LocalPosition();
      const engine::Vec3 claimPos = claim->transform().LocalPosition();
      // Mirrors the claim button about its parent's origin: with the other button at x = -200 it
      // goes to x = 200, keeping its own y and z.
      claim->transform().SetLocalPosition(engine::Vec3(-x3Pos.x, claimPos.y, claimPos.z));
    }
  }
  SetButtonsInteractable(true);
  if (engine::Animator* animator = claimRVAnimator_.Get()) animator->SetEnabled(true);
}

void TaskRewardWindow::Hide() {
  const bool wasShown = isShown_;
  isShown_ = false;
  Window::Hide();
  SetCanvasEnabled(false);
  // Hiding a window that was not shown still switches the canvas off, but raises no event and
  // writes no save.
  if (!wasShown) return;
  OnCloseWindow.Invoke();
  if (SaveSystem* save = SaveSystem::Instance()) save->Save(false);
}

void TaskRewardWindow::OnClaimClicked() {
  if (!isShown_ || isClaiming_) return;
  isClaiming_ = true;
  Click();
  SetButtonsInteractable(false);
  lastRewardKoef_ = 1;
  // The reward is paid and the window closed before an ad is considered, so no ad outcome can
  // affect a plain claim.
  GrantAndClose(1);
  // Interstitial pacing: after every TaskCounter-th task claimed plainly.
  AdsSystem* ads = AdsSystem::Instance();
  const AdsSettings* settings = ads != nullptr ? ads->Settings() : nullptr;
  const TaskSystem* tasks = TaskSystem::Instance();
  if (settings == nullptr || tasks == nullptr) return;
  const int n = tasks->TaskNumber();
  const int k = settings->TaskCounter;
  // With a TaskCounter of 3, task numbers 3, 6 and 9 qualify and 4 does not. Testing k first
  // avoids a division by zero, and n > 0 is needed because 0 % k is 0.
  if (k > 0 && n > 0 && n % k == 0 && ads->IsReadyToShowInterstitial()) {
    ads->TryToShowInterstitial(InterstitialPlacementTypes::OnTaskComplete);
  }
}

void TaskRewardWindow::OnClaimRVClicked() {
  if (!isShown_ || isClaiming_) return;
  isClaiming_ = true;
  Click();
  SetButtonsInteractable(false);
  if (engine::Animator* animator = claimRVAnimator_.Get()) animator->SetEnabled(false);
  if (taskNumber_ == 0) {
    GetRVReward();
    return;
  }
  AdsSystem* ads = AdsSystem::Instance();
  // The callbacks may come after the window is gone, so they hold a Ref and check it instead of
  // capturing the bare pointer.
  engine::Ref<TaskRewardWindow> self(this);
  const bool started =
      ads != nullptr && ads->TryToShowRewarded(
                            RewardedPlacementTypes::ClaimTaskRewardX3,
                            [self] {
                              if (TaskRewardWindow* w = self.Get()) w->GetRVReward();
                            },
                            [self] {
                              if (TaskRewardWindow* w = self.Get()) w->GetReward();
                            });
  // The buttons are already disabled here. If no video starts, the plain reward is paid at once,
  // or the window would stay open with nothing to press.
  if (!started) GetReward();
}

void TaskRewardWindow::GetReward() { GrantAndClose(lastRewardKoef_ == 3 ? 3 : 1); }

void TaskRewardWindow::GetRVReward() {
  lastRewardKoef_ = 3;
  GrantAndClose(3);
}

void TaskRewardWindow::GrantAndClose(int koef) {
  // If both video callbacks arrive, the first settles the reward. The flag is raised before Grant,
  // so a call made during the grant is turned away too.
  if (isGranted_ || !isShown_) return;
  isGranted_ = true;
  lastRewardKoef_ = koef;
  Grant(koef);
  Hide();
}

void TaskRewardWindow::Grant(int koef) {
  const Item* money = moneyItem_.Get();
  InventoryManager* inventory = nullptr;
  if (PlayerManager* player = PlayerManager::Instance()) inventory = player->Inventory();
  long long coins = 0;
  const size_t n = std::min(currentReward_.Items.size(), currentReward_.Counts.size());
  for (size_t i = 0; i < n; ++i) {
    Item* item = currentReward_.Items[i].Get();
    // Widened before multiplying: 3 times 1,000,000,000 does not fit an int. The result is capped
    // at the int maximum further down.
    const long long count = static_cast<long long>(koef) * currentReward_.Counts[i];
    if (item == nullptr || count <= 0) continue;
    // Coins are recognised by pointer, so the reward must refer to the very same item object as
    // moneyItem_.
    if (money != nullptr && item == money) {
      coins += count;
      continue;
    }
    const int units = static_cast<int>(std::min<long long>(count, std::numeric_limits<int>::max()));
    // A missing inventory and a partly accepted item end the same way: the shortfall is logged and
    // the remaining entries are still paid.
    if (inventory == nullptr || inventory->Add(item, units, 100) < units) {
      engine::Log::Error("The task reward's " + item->Name() + " did not all fit in the backpack");
    }
  }
  // All the reward's coins go to the balance in one addition.
  if (coins > 0) {
    const int sum = static_cast<int>(std::min<long long>(coins, std::numeric_limits<int>::max()));
    // The event stands in for an absent TaskSystem. Only one of the two routes is taken, so the
    // sum is not sent twice.
    if (TaskSystem* tasks = TaskSystem::Instance()) {
      tasks->AddRewardMoney(sum);
    } else {
      AddTaskRewardMoney.Invoke(sum);
    }
  }
}

void TaskRewardWindow::Fields(engine::FieldVisitor& v) {
  Window::Fields(v);
  v.Field("_canvas", canvas_);
  v.Field("_raycaster", raycaster_);
  v.Field("_moneyItem", moneyItem_);
  v.Field("_claimRvIcon", claimRvIcon_);
  v.Field("_rewardPanels", rewardPanels_);
  v.Field("_rewardIcons", rewardIcons_);
  v.Field("_rewardCounters", rewardCounters_);
  v.Field("_headerText", headerText_);
  v.Field("_descriptionText", descriptionText_);
  v.Field("_claimX3Text", claimX3Text_);
  v.Field("_claimRVButton", claimRVButton_);
  v.Field("_claimRVAnimator", claimRVAnimator_);
  v.Field("_claimText", claimText_);
  v.Field("_claimButton", claimButton_);
}
