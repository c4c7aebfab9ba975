/*
 * Fills the About window's labels, opens and closes the window over the main menu, and turns its
 * buttons into a review request and a mail link. ShowWindow stores the menu that HideWindow shows
 * again. Awake resolves the configured key name once, and Update then polls the resulting key
 * while the window is visible.
 */
#include "progression/ui/AboutGameWindow.h"

#include "core/LocalizationIDs.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/input/Input.h"
#include "engine/services/LinkOpenerService.h"
#include "engine/services/Services.h"
#include "progression/ui/FeedBackButton.h"
#include "progression/ui/MainMenuUI.h"

namespace {

void SetText(const engine::Ref<engine::Text>& text, LocalizationIDs id) {
  if (engine::Text* t = text.Get()) t->SetText(Localize(id));
}

}  // namespace

void AboutGameWindow::Awake() {
  // With no name set, closeKey_ stays None and Update does not look at the input.
  if (closeKeyName_.empty()) return;
  closeKey_ = engine::KeyFromName(closeKeyName_);
  // An unknown name also ends as None, so it is reported once here and the key is then ignored.
  if (closeKey_ == engine::Key::None) engine::Log::Error("The about window knows no key '" + closeKeyName_ + "'");
}

void AboutGameWindow::Start() { UpdateLocalization(); }

void AboutGameWindow::UpdateLocalization() {
  SetText(aboutText_, LocalizationIDs::Menu_Main_AboutGameInfo);
  SetText(rateUsText_, LocalizationIDs::Menu_Main_About_RateUs);
  SetText(sendFeedbackText_, LocalizationIDs::Menu_Main_About_Feedback);
}

void AboutGameWindow::ShowWindow(MainMenuUI* menuUI) {
  // Replaces the menu set through Fields; HideWindow returns to whichever was stored last.
  menuUI_ = menuUI;
  if (engine::SceneObject* window = aboutWindow_.Get()) window->SetActive(true);
  // The language may have changed since the scene started.
  UpdateLocalization();
}

void AboutGameWindow::HideWindow() {
  if (engine::SceneObject* window = aboutWindow_.Get()) window->SetActive(false);
  if (MainMenuUI* menu = menuUI_.Get()) menu->Show();
}

bool AboutGameWindow::IsShown() const {
  const engine::SceneObject* window = aboutWindow_.Get();
  // An inactive parent also counts as not shown, so the close key does nothing then.
  return window != nullptr && window->ActiveInHierarchy();
}

void AboutGameWindow::OnRateButton() { CallToShowInAppReview(); }

void AboutGameWindow::CallToShowInAppReview() { StartRoutine(RequestReviews()); }

void AboutGameWindow::OnFeedbackButton() { SendEmail(); }

std::string AboutGameWindow::MyEscapeURL(const std::string& text) { return FeedBackButton::MyEscapeURL(text); }

std::string AboutGameWindow::FeedbackLink() {
  const engine::Services* services = engine::Services::Find();
  const engine::BuildSettings* build = services != nullptr ? services->FindBuild() : nullptr;
  // An empty string means "no link"; SendEmail tests for it instead of opening anything.
  if (build == nullptr) return {};
  return FeedBackButton::MailLink(build->feedbackEmail, FeedbackSubject, "");
}

bool AboutGameWindow::SendEmail() {
  const std::string link = FeedbackLink();
  engine::Services* services = engine::Services::Find();
  engine::LinkOpenerService* opener = services != nullptr ? services->FindLinkOpener() : nullptr;
  // Either cause ends in the same warning and false, so a caller cannot tell them apart.
  if (link.empty() || opener == nullptr) {
    engine::Log::Warning("About: no feedback address or link opener; no mail is opened");
    return false;
  }
  return opener->OpenUrl(link);
}

void AboutGameWindow::Update() {
  if (closeKey_ != engine::Key::None && IsShown() && engine::Input::GetKeyDown(closeKey_)) HideWindow();
}

void AboutGameWindow::Fields(engine::FieldVisitor& v) {
  v.Field("_aboutWindow", aboutWindow_);
  v.Field("_aboutText", aboutText_);
  v.Field("_rateUsText", rateUsText_);
  v.Field("_sendFeedbackText", sendFeedbackText_);
  v.Field("_menuUI", menuUI_);
  v.Field("_closeKey", closeKeyName_);
}
