#pragma once

#include <string_view>

#include "engine/services/Service.h"

namespace engine {

// The device's link opener: web pages go to the browser, mailto links to the
// mail composer. Only http, https and mailto links are accepted (see
// url::OpenableError). Call it only when the player asked for the link (a
// button press).
class LinkOpenerService : public Service {
 public:
  using Service::Service;
  // True when the link was accepted.
  virtual bool OpenUrl(std::string_view link) = 0;
};

}  // namespace engine
