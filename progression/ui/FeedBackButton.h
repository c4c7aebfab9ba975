#pragma once

#include <string>

#include "engine/data/FieldVisitor.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"

// A feedback button: its press opens the device's mail composer with a
// message to `_devoloperEmail` whose subject and body are the localised
// texts of `_messageTheme` and `_fillingLetter` (an empty key gives an empty
// text). The address must be a plain mail address: anything that could add
// a recipient or a header to the link is refused with an error, and nothing
// is opened.
class FeedBackButton : public engine::Component {
 public:
  // True when the mail composer accepted the link.
  bool SendEmail();
  // Web-request escaping with every space as "%20" (mail composers do not
  // read "+" as a space).
  static std::string MyEscapeURL(const std::string& text);
  // "mailto:" + address + "?subject=" + escaped subject + "&body=" + escaped
  // body; empty when the address is not a plain one.
  static std::string MailLink(const std::string& address, const std::string& subject,
                              const std::string& body);

  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("SendEmail", &FeedBackButton::SendEmailClick);
  }
  void Fields(engine::FieldVisitor& v);

 private:
  void SendEmailClick() { SendEmail(); }

  std::string devoloperEmail_;
  std::string messageTheme_;
  std::string fillingLetter_;
};
