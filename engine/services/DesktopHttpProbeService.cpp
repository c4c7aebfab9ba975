/*
 * Answers probe requests with an HTTP GET made on one worker thread, which starts at the first
 * request and then sleeps between requests. StartRequest sets a flag under the mutex and wakes the
 * worker; the worker fetches without the lock and posts the result to the main thread. The stop
 * flag ends both the waiting and a running transfer, so the destructor can join.
 */
#include "engine/services/DesktopHttpProbeService.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::once_flag g_curlInit;

size_t DiscardBody(char* data, size_t size, size_t count, void* user) {
  // libcurl takes any other count as a write error and would fail the transfer.
  return size * count;
}

int AbortWhenStopping(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<std::atomic<bool>*>(user)->load() ? 1 : 0;
}

}  // namespace

DesktopHttpProbeService::DesktopHttpProbeService(MainThreadPoster poster, std::string url,
                                                 std::chrono::milliseconds timeout)
    : HttpProbeService(std::move(poster)), url_(std::move(url)), timeout_(timeout) {
  std::call_once(g_curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

DesktopHttpProbeService::~DesktopHttpProbeService() {
  {
    // Setting the flag under the mutex keeps the worker from missing the wake-up between testing
    // its condition and going to sleep.
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

NetworkReachability DesktopHttpProbeService::Reachability() const {
  return override_ ? *override_ : SystemReachability();
}

NetworkReachability DesktopHttpProbeService::SystemReachability() {
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
  bool found = false;
  for (ifaddrs* i = list; i != nullptr && !found; i = i->ifa_next) {
    // An interface can be listed without an address, so this must be tested before the family is
    // read.
    if (i->ifa_addr == nullptr) continue;
    const int family = i->ifa_addr->sa_family;
    const bool up = (i->ifa_flags & IFF_UP) != 0 && (i->ifa_flags & IFF_RUNNING) != 0;
    found = up && (i->ifa_flags & IFF_LOOPBACK) == 0 && (family == AF_INET || family == AF_INET6);
  }
  ::freeifaddrs(list);
  return found ? NetworkReachability::ReachableViaLocalAreaNetwork
               : NetworkReachability::NotReachable;
}

void DesktopHttpProbeService::StartRequest() {
  {
    std::lock_guard lock(mutex_);
    // A flag, not a queue: several requests made during one fetch lead to a single further fetch.
    requested_ = true;
    if (!worker_.joinable()) worker_ = std::thread([this] { WorkerLoop(); });
  }
  wake_.notify_all();
}

void DesktopHttpProbeService::WorkerLoop() {
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return requested_ || stop_; });
      if (stop_) return;
      requested_ = false;
    }
    ProbeResult result = Fetch();
    if (stop_) return;
    PostToMainThread([this, result = std::move(result)] { Finish(result); });
  }
}

ProbeResult DesktopHttpProbeService::Fetch() {
  ProbeResult result;
  CURL* curl = curl_easy_init();
  if (curl == nullptr) {
    result.error = "the HTTP client could not be created";
    return result;
  }
  // At least 1 ms, because libcurl reads 0 as no time limit.
  const long timeoutMs = static_cast<long>(timeout_.count() > 0 ? timeout_.count() : 1);
  char errorText[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_URL, url_.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  // Keeps libcurl from using signals for timeouts, which is unsuitable off the main thread.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  // The loopback never goes through a proxy.
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  curl_easy_setopt(curl, CURLOPT_USERAGENT, "Frostbound");
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &DiscardBody);
  // The progress callback runs only with this set to 0; without it a stop would have to wait for
  // the transfer to end.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &AbortWhenStopping);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stop_);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  const CURLcode code = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(curl);
  result.httpStatus = status;
  if (code != CURLE_OK) {
    result.error = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
  } else if (status >= 400) {
    result.error = "HTTP status " + std::to_string(status);
  } else {
    result.ok = true;
  }
  return result;
}

}  // namespace engine
