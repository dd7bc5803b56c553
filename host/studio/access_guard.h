// Who may drive the studio: the person who started it. The printed address
// carries a random token; the first request that shows it (or a one-time
// code in its place) gets the token as a cookie that scripts cannot read and
// other sites cannot send, and every request without one of the two is
// refused.
#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace velmhost {

// 32 random bytes from the kernel, as hexadecimal digits.
std::string NewAccessToken();

class AccessGuard {
 public:
  AccessGuard(std::string token, int port);

  // True when the request may go on. Otherwise `response` holds the refusal,
  // or the redirect that drops the token from the address once its cookie is
  // set. Requests must name the loopback address as their host (a page of
  // another site cannot rename itself so, which stops DNS rebinding), and a
  // request sent by a page must come from the studio's own origin: not even
  // from another port of the loopback address, where previews are served.
  bool Admit(const httplib::Request& request, httplib::Response& response);

  // A code that one request may show as `?code=` in place of the token, for
  // an address that other users can see (the command line of xdg-open in
  // the process list): once used it is worthless.
  std::string NewOneTimeCode();

  const std::string& CookieName() const { return cookieName_; }

 private:
  bool FromOwnOrigin(const httplib::Request& request) const;
  bool UseOneTimeCode(const std::string& code);

  std::string token_;
  int port_;
  std::string cookieName_;  // by port, so that two studios keep their own
  std::mutex mutex_;
  std::vector<std::string> codes_;  // not used yet
};

// The path of a redirect within the same origin: `path` with its leading
// slashes (and backslashes, which browsers read as slashes) made one, so that
// "//evil.example/" cannot become another site's address, and every byte
// outside the safe ones percent-encoded.
std::string SameOriginPath(const std::string& path);

// Equal texts, compared in a time that does not depend on where they differ.
bool SameSecret(const std::string& a, const std::string& b);

}  // namespace velmhost
