#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::url {

// Escapes text for a web request: letters, digits and "-._~" stay, a space
// becomes "+", every other byte becomes %XX (upper-case hex).
std::string Escape(std::string_view text);
// Whether `address` is a plain mail address that is safe to put into a
// mailto link as it is: one "@" with text on both sides, letters, digits,
// ".", "-", "_" (and "+" before the "@"); nothing that would start a query,
// a fragment, an escape or a second recipient.
bool IsPlainMailAddress(std::string_view address);
// Decodes %XX sequences ("+" stays "+"); a malformed sequence stays as it is.
std::string PercentDecode(std::string_view text);

// Why a link may not be handed to the device's opener, or empty when it may:
// only http, https and mailto links of printable ASCII (no spaces or control
// characters), at most 8 KiB, http(s) with a host.
//
// Errors: these checks give the reason a link is refused (or an empty optional) and log nothing;
// their callers log it.
std::string OpenableError(std::string_view link);

struct MailtoLink {
  std::string to;
  std::string subject;
  std::string body;
};
// Splits a mailto link into its decoded address, subject and body; null when
// it is not a mailto link.
std::optional<MailtoLink> ParseMailto(std::string_view link);

}  // namespace engine::url
