#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/services/LinkOpenerService.h"
#include "engine/services/Url.h"

namespace engine {

// The link opener and mail composer for tests: records every link asked for,
// whether a device would accept it, and the mails composed from mailto links.
class FakeLinkOpenerService : public LinkOpenerService {
 public:
  struct Request {
    std::string link;
    bool accepted;
  };
  using LinkOpenerService::LinkOpenerService;

  bool OpenUrl(std::string_view link) override {
    const bool accepted = url::OpenableError(link).empty();
    requests_.push_back({std::string(link), accepted});
    if (accepted) {
      if (auto mail = url::ParseMailto(link)) mails_.push_back(std::move(*mail));
    }
    return accepted;
  }

  const std::vector<Request>& Requests() const { return requests_; }
  // Mails handed to the composer, decoded.
  const std::vector<url::MailtoLink>& Mails() const { return mails_; }
  void Clear() {
    requests_.clear();
    mails_.clear();
  }

 private:
  std::vector<Request> requests_;
  std::vector<url::MailtoLink> mails_;
};

}  // namespace engine
