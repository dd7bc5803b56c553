/*
 * Tokens and one-time codes are 64 hex digits from getrandom and are compared with SameSecret.
 * Admit checks the Host header first, then the request's origin, then the cookie, then a code or
 * token in the query. A query that passes sets the cookie, and a GET is redirected to its own path
 * without the query. Codes are kept under the mutex.
 */
#include "access_guard.h"

#include <httplib.h>
#include <sys/random.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <sstream>
#include <stdexcept>

namespace velmhost {

std::string NewAccessToken() {
  unsigned char bytes[32];
  std::size_t got = 0;
  // getrandom may fill fewer bytes than asked, so this loops until all 32 are set. An interrupted
  // call is retried; any other failure, or a return of zero, throws.
  while (got < sizeof bytes) {
    const ssize_t n = ::getrandom(bytes + got, sizeof bytes - got, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw std::runtime_error(std::string("no random bytes for the access token: ") + std::strerror(errno));
    got += static_cast<std::size_t>(n);
  }
  static const char kDigits[] = "0123456789abcdef";
  std::string token;
  for (unsigned char byte : bytes) {
    // Each byte becomes two lowercase digits, high half first, so the result is always 64
    // characters: the byte 0xa7 gives "a7".
    token += kDigits[byte >> 4];
    token += kDigits[byte & 15];
  }
  return token;
}

bool SameSecret(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  unsigned char difference = 0;
  // Differences are ORed over every position, so the loop runs the same length whether the first
  // or the last byte differs; only a length mismatch returns early.
  for (std::size_t i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
  return difference == 0;
}

namespace {

// True when any cookie of that name carries the token: a page of another
// port of the same host can set a cookie of the same name (cookies do not
// keep ports apart), which must not shut the person out.
bool AnyCookieCarries(const httplib::Request& request, const std::string& name, const std::string& token) {
  bool found = false;
  for (std::size_t i = 0; i < request.get_header_value_count("Cookie"); ++i) {
    std::stringstream cookies(request.get_header_value("Cookie", i));
    std::string part;
    while (std::getline(cookies, part, ';')) {
      const auto start = part.find_first_not_of(' ');
      if (start == std::string::npos) continue;
      // The name must fill exactly the span from the first non-space character to the first '=',
      // so a cookie whose name merely starts with it does not count. Everything after that '=' is
      // the value compared.
      const auto equals = part.find('=', start);
      if (equals != std::string::npos && part.compare(start, equals - start, name) == 0 &&
          SameSecret(part.substr(equals + 1), token)) {
        found = true;
      }
    }
  }
  return found;
}

void Refuse(httplib::Response& response, int status, const std::string& why) {
  response.status = status;
  response.set_content("{\"error\":\"" + why + "\"}", "application/json");
}

}  // namespace

std::string SameOriginPath(const std::string& path) {
  static const char kDigits[] = "0123456789ABCDEF";
  const auto first = path.find_first_not_of("/\\");
  std::string safe = "/";
  // A path made only of slashes or backslashes starts the loop at its end and gives "/"; "//a b"
  // gives "/a%20b".
  for (std::size_t i = first == std::string::npos ? path.size() : first; i < path.size(); ++i) {
    const auto c = static_cast<unsigned char>(path[i]);
    if (std::isalnum(c) || std::strchr("-._~/!$&'()*+,;=:@", c) != nullptr) {
      safe += static_cast<char>(c);
    } else {
      safe += '%';
      safe += kDigits[c >> 4];
      safe += kDigits[c & 15];
    }
  }
  return safe;
}

AccessGuard::AccessGuard(std::string token, int port)
    : token_(std::move(token)), port_(port), cookieName_("velm_studio_" + std::to_string(port)) {}

std::string AccessGuard::NewOneTimeCode() {
  std::string code = NewAccessToken();
  std::lock_guard<std::mutex> lock(mutex_);
  codes_.push_back(code);
  return code;
}

bool AccessGuard::UseOneTimeCode(const std::string& code) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto it = codes_.begin(); it != codes_.end(); ++it) {
    if (SameSecret(*it, code)) {
      codes_.erase(it);
      return true;
    }
  }
  return false;
}

bool AccessGuard::FromOwnOrigin(const httplib::Request& request) const {
  // Browsers tell where a request comes from; a page of another port of this
  // host is same-site for them (and gets the cookie), but not the studio.
  const std::string site = request.get_header_value("Sec-Fetch-Site");
  // Fetch metadata values "same-site" and "cross-site" are refused; "none" marks an address the
  // person opened directly, and a missing header passes.
  if (!site.empty() && site != "same-origin" && site != "none") return false;
  if (!request.has_header("Origin")) return true;
  const std::string origin = request.get_header_value("Origin");
  const std::string port = std::to_string(port_);
  return origin == "http://127.0.0.1:" + port || origin == "http://localhost:" + port;
}

bool AccessGuard::Admit(const httplib::Request& request, httplib::Response& response) {
  const std::string host = request.get_header_value("Host");
  const std::string port = std::to_string(port_);
  if (host != "127.0.0.1:" + port && host != "localhost:" + port) {
    Refuse(response, 403, "this address serves requests for 127.0.0.1:" + port + " only");
    return false;
  }
  if (!FromOwnOrigin(request)) {
    Refuse(response, 403, "requests from other sites are refused");
    return false;
  }
  if (AnyCookieCarries(request, cookieName_, token_)) return true;
  // A request with a code parameter is judged by that code alone, even if it also carries the
  // token.
  const bool shown = request.has_param("code") ? UseOneTimeCode(request.get_param_value("code"))
                                               : SameSecret(request.get_param_value("token"), token_);
  if (!shown) {
    Refuse(response, 403, "open the address that velm studio printed (it carries the access token)");
    return false;
  }
  // The cookie carries the full token whether a code or the token was shown, so later requests
  // pass by the cookie alone.
  response.set_header("Set-Cookie", cookieName_ + "=" + token_ + "; Path=/; HttpOnly; SameSite=Strict");
  // The token leaves the address bar and the history at once.
  if (request.method == "GET") {
    response.status = 303;
    response.set_header("Location", SameOriginPath(request.path));
    // False together with the 303 ends this request; the browser follows to the same path without
    // the query and now sends the cookie.
    return false;
  }
  return true;
}

}  // namespace velmhost
