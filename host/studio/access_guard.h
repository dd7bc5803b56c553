// Who may drive the studio: the person who started it. The printed address
// carries a random token; the first request that shows it gets the token as
// a cookie that scripts cannot read and other sites cannot send, and every
// request without one of the two is refused.
#pragma once

#include <string>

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
  // request sent by a page must come from the studio's own origin.
  bool Admit(const httplib::Request& request, httplib::Response& response) const;

  const std::string& CookieName() const { return cookieName_; }

 private:
  bool FromOwnOrigin(const httplib::Request& request) const;

  std::string token_;
  int port_;
  std::string cookieName_;  // by port, so that two studios keep their own
};

// Equal texts, compared in a time that does not depend on where they differ.
bool SameSecret(const std::string& a, const std::string& b);

}  // namespace velmhost
