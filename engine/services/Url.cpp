/*
 * Escapes, decodes and checks link text by plain byte scanning, without building a general URL
 * object. OpenableError judges a whole link and ParseMailto takes a mailto link apart, both
 * recognising the scheme through StartsWithNoCase. PercentDecode does not undo Escape for spaces,
 * since Escape writes "+" and PercentDecode leaves "+" alone.
 */
#include "engine/services/Url.h"

#include <cctype>

namespace engine::url {
namespace {

// Only `text` is lower-cased, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

constexpr size_t kMaxLinkLength = 8192;

}  // namespace

std::string Escape(std::string_view text) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  // Three bytes for each input byte is the worst case, so the string does not grow again.
  out.reserve(text.size() * 3);
  for (char ch : text) {
    // A negative char would be invalid for isalnum and would index kHex wrongly after the shift.
    const auto c = static_cast<unsigned char>(ch);
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out.push_back(ch);
    } else if (c == ' ') {
      out.push_back('+');
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    }
  }
  return out;
}

bool IsPlainMailAddress(std::string_view value) {
  const size_t at = value.find('@');
  if (at == std::string_view::npos || at == 0 || at + 1 >= value.size()) return false;
  if (value.find('@', at + 1) != std::string_view::npos) return false;
  for (size_t i = 0; i < value.size(); ++i) {
    const auto c = static_cast<unsigned char>(value[i]);
    if (i == at) continue;
    const bool ok = std::isalnum(c) || c == '.' || c == '-' || c == '_' || (i < at && c == '+');
    if (!ok) return false;
  }
  return true;
}

std::string PercentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Both digits must lie inside the text, so a trailing "%4" is copied as it is. "%2B" gives 2 *
    // 16 + 11 = 43, which is "+".
    if (text[i] == '%' && i + 2 < text.size()) {
      const int hi = HexValue(text[i + 1]);
      const int lo = HexValue(text[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
        continue;
      }
    }
    out.push_back(text[i]);
  }
  return out;
}

std::string OpenableError(std::string_view link) {
  if (link.empty()) return "the link is empty";
  if (link.size() > kMaxLinkLength) return "the link is too long";
  for (char ch : link) {
    const auto c = static_cast<unsigned char>(ch);
    if (c <= 0x20 || c >= 0x7f)
      return "the link contains a space, a control or a non-ASCII character";
  }
  // A mailto link passes on its characters and length alone; its address is not examined here.
  if (StartsWithNoCase(link, "mailto:")) return {};
  std::string_view rest;
  if (StartsWithNoCase(link, "https://")) {
    rest = link.substr(8);
  } else if (StartsWithNoCase(link, "http://")) {
    rest = link.substr(7);
  } else {
    return "only http, https and mailto links are opened";
  }
  if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') {
    return "the link has no host";
  }
  return {};
}

std::optional<MailtoLink> ParseMailto(std::string_view link) {
  if (!StartsWithNoCase(link, "mailto:")) return std::nullopt;
  std::string_view rest = link.substr(7);
  MailtoLink mail;
  const size_t q = rest.find('?');
  // Without a "?", q is npos and substr takes the whole rest as the address.
  mail.to = PercentDecode(rest.substr(0, q));
  if (q == std::string_view::npos) return mail;
  std::string_view query = rest.substr(q + 1);
  while (!query.empty()) {
    const size_t amp = query.find('&');
    std::string_view pair = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
    const size_t eq = pair.find('=');
    // Pairs are split before decoding, so an escaped "%26" or "%3D" inside a value stays part of
    // it.
    std::string key = PercentDecode(pair.substr(0, eq));
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string value =
        eq == std::string_view::npos ? std::string() : PercentDecode(pair.substr(eq + 1));
    // Other keys are ignored, and the last of several subjects or bodies wins.
    if (key == "subject") mail.subject = value;
    if (key == "body") mail.body = value;
  }
  return mail;
}

}  // namespace engine::url
