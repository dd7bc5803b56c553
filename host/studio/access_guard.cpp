#include "access_guard.h"

#include <httplib.h>
#include <sys/random.h>

#include <cerrno>
#include <cstring>
#include <sstream>
#include <stdexcept>

namespace velmhost {

std::string NewAccessToken() {
  unsigned char bytes[32];
  std::size_t got = 0;
  while (got < sizeof bytes) {
    const ssize_t n = ::getrandom(bytes + got, sizeof bytes - got, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw std::runtime_error(std::string("no random bytes for the access token: ") + std::strerror(errno));
    got += static_cast<std::size_t>(n);
  }
  static const char kDigits[] = "0123456789abcdef";
  std::string token;
  for (unsigned char byte : bytes) {
    token += kDigits[byte >> 4];
    token += kDigits[byte & 15];
  }
  return token;
}

bool SameSecret(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  unsigned char difference = 0;
  for (std::size_t i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
  return difference == 0;
}

namespace {

std::string CookieValue(const httplib::Request& request, const std::string& name) {
  for (std::size_t i = 0; i < request.get_header_value_count("Cookie"); ++i) {
    std::stringstream cookies(request.get_header_value("Cookie", i));
    std::string part;
    while (std::getline(cookies, part, ';')) {
      const auto start = part.find_first_not_of(' ');
      if (start == std::string::npos) continue;
      const auto equals = part.find('=', start);
      if (equals != std::string::npos && part.compare(start, equals - start, name) == 0) return part.substr(equals + 1);
    }
  }
  return "";
}

void Refuse(httplib::Response& response, int status, const std::string& why) {
  response.status = status;
  response.set_content("{\"error\":\"" + why + "\"}", "application/json");
}

}  // namespace

AccessGuard::AccessGuard(std::string token, int port)
    : token_(std::move(token)), port_(port), cookieName_("velm_studio_" + std::to_string(port)) {}

bool AccessGuard::FromOwnOrigin(const httplib::Request& request) const {
  if (!request.has_header("Origin")) return true;
  const std::string origin = request.get_header_value("Origin");
  const std::string port = std::to_string(port_);
  return origin == "http://127.0.0.1:" + port || origin == "http://localhost:" + port;
}

bool AccessGuard::Admit(const httplib::Request& request, httplib::Response& response) const {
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
  if (SameSecret(CookieValue(request, cookieName_), token_)) return true;
  if (!SameSecret(request.get_param_value("token"), token_)) {
    Refuse(response, 403, "open the address that velm studio printed (it carries the access token)");
    return false;
  }
  response.set_header("Set-Cookie", cookieName_ + "=" + token_ + "; Path=/; HttpOnly; SameSite=Strict");
  // The token leaves the address bar and the history at once.
  if (request.method == "GET") {
    response.status = 303;
    response.set_header("Location", request.path);
    return false;
  }
  return true;
}

}  // namespace velmhost
