/*
 * Builds a mailto link and hands it to the link opener service. SendEmail localises the texts,
 * MailLink checks the address and escapes the rest, and an empty link is how a refusal travels
 * back.
 */
#include "progression/ui/FeedBackButton.h"

#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/localization/Localization.h"
#include "engine/services/LinkOpenerService.h"
#include "engine/services/Services.h"
#include "engine/services/Url.h"

namespace {

std::string Localized(const std::string& key) {
  return key.empty() ? std::string() : engine::Localization::Shared().Get(key);
}

}  // namespace

std::string FeedBackButton::MyEscapeURL(const std::string& text) {
  std::string escaped = engine::url::Escape(text);
  std::string out;
  out.reserve(escaped.size());
  for (char c : escaped) {
    // Relies on Escape writing "+" for a space: an escaped "a+b" leaves here as "a%20b", and other
    // characters are copied unchanged.
    if (c == '+') {
      out += "%20";
    } else {
      out.push_back(c);
    }
  }
  return out;
}

std::string FeedBackButton::MailLink(const std::string& address, const std::string& subject,
                                     const std::string& body) {
  // The address is joined in unescaped, so this check has to come before the link is built.
  if (!engine::url::IsPlainMailAddress(address)) return {};
  return "mailto:" + address + "?subject=" + MyEscapeURL(subject) + "&body=" + MyEscapeURL(body);
}

bool FeedBackButton::SendEmail() {
  const std::string link = MailLink(devoloperEmail_, Localized(messageTheme_), Localized(fillingLetter_));
  // Only a refused address gives an empty link, since an accepted one starts with "mailto:".
  if (link.empty()) {
    engine::Log::Error("Feedback: the developer's mail address is not a plain mail address; no mail is opened");
    return false;
  }
  engine::Services* services = engine::Services::Find();
  engine::LinkOpenerService* opener = services != nullptr ? services->FindLinkOpener() : nullptr;
  if (opener == nullptr) {
    engine::Log::Warning("Feedback: no link opener; no mail is opened");
    return false;
  }
  return opener->OpenUrl(link);
}

void FeedBackButton::Fields(engine::FieldVisitor& v) {
  v.Field("_devoloperEmail", devoloperEmail_);
  v.Field("_messageTheme", messageTheme_);
  v.Field("_fillingLetter", fillingLetter_);
}
