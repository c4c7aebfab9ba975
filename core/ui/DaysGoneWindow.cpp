/*
 * Opens the window when NewDayInformer raises OnDaysGone and closes it on request. isShown_ guards
 * both ways, so Window::Init and Window::Hide alternate however often either is called here.
 */
#include "core/ui/DaysGoneWindow.h"

#include "core/LocalizationIDs.h"
#include "core/NewDayInformer.h"
#include "engine/data/FieldCodec.h"
#include "engine/ui/Text.h"

namespace {

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
  if (engine::Text* t = text.Get()) t->SetText(std::move(value));
}

}  // namespace

void DaysGoneWindow::Init() {
  // An event raised again while the window is open ends here, before Window::Init could run a
  // second time.
  if (isShown_) return;
  isShown_ = true;
  Window::Init();
  // The texts are looked up at each opening, so they follow the current language.
  SetText(headerText_, Localize(LocalizationIDs::DaysGone_Header));
  SetText(descriptionText_, Localize(LocalizationIDs::DaysGone_Desc));
  SetText(okButtonText_, Localize(LocalizationIDs::DaysGone_OK));
}

void DaysGoneWindow::Hide() {
  if (!isShown_) return;
  isShown_ = false;
  Window::Hide();
}

void DaysGoneWindow::SetEvents() { NewDayInformer::OnDaysGone.Add(this, &DaysGoneWindow::Init); }

void DaysGoneWindow::ClearEvents() { NewDayInformer::OnDaysGone.Remove(this, &DaysGoneWindow::Init); }

void DaysGoneWindow::Fields(engine::FieldVisitor& v) {
  Window::Fields(v);
  v.Field("_headerText", headerText_);
  v.Field("_descriptionText", descriptionText_);
  v.Field("_okButton", okButton_);
  v.Field("_okButtonText", okButtonText_);
}
