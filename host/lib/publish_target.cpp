/*
 * Decides where a publish goes. The target is the --to address or folder if one is given;
 * otherwise it is the FTP server named by the settings after command-line and environment
 * overrides; otherwise it is a per-project folder under the user's data folder. Host and project
 * name are checked or escaped before they enter a URL. DescribeTarget strips user information from
 * the URL for messages.
 */
#include "publish_target.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "user_folders.h"

namespace velmhost {

namespace {

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

int ParsePort(const std::string& text) {
  std::size_t used = 0;
  int port = 0;
  try {
    port = std::stoi(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // Only a whole number passes. A stoi failure, a stop before the end ("21x" uses 2 of 3
  // characters), 0 and 65536 all throw.
  if (used != text.size() || text.empty() || port < 1 || port > 65535) {
    throw std::invalid_argument("publishing port '" + text + "' is not a number from 1 to 65535");
  }
  return port;
}

std::string WithTrailingSlash(std::string url) {
  // ftp://host has no path at all; the account's home folder is meant.
  const auto authorityEnd = url.find('/', url.find("://") + 3);
  if (authorityEnd == std::string::npos) return url + "/";
  if (url.back() != '/') url += '/';
  return url;
}

// The host part of an address: a name or an IPv4 address as it is, an IPv6
// address in brackets. Anything else ('/', '@', '#', blanks) would make the
// address mean another server or another folder.
std::string AddressHost(const std::string& host) {
  const auto allowed = [&](const char* extra) {
    return !host.empty() && std::all_of(host.begin(), host.end(), [&](unsigned char c) {
      return std::isalnum(c) || std::strchr(extra, c) != nullptr;
    });
  };
  // "example.org" passes as it is. "::1" fails this test and is bracketed as "[::1]". A leading
  // '-' or any other character throws.
  if (allowed(".-") && host.front() != '-') return host;
  if (host.find(':') != std::string::npos && allowed(":.")) return "[" + host + "]";
  throw std::invalid_argument("publishing host '" + host + "' is no host name or address");
}

}  // namespace

std::string EscapedPathSegment(const std::string& name) {
  // The handle is not used for escaping.
  const std::unique_ptr<char, decltype(&curl_free)> escaped(
      curl_easy_escape(nullptr, name.data(), static_cast<int>(name.size())), &curl_free);
  if (!escaped) throw std::bad_alloc();
  // The text is copied into the returned string before curl_free runs.
  return escaped.get();
}

std::optional<std::string> ProcessEnvironment(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

PublishSettings ApplyPublishOverrides(PublishSettings settings, const PublishOverrides& commandLine,
                                      const EnvironmentLookup& environment) {
  // The command line is asked first and the environment only when it gave nothing; an empty string
  // given still counts. A field stays as in `settings` when neither has a value.
  const auto pick = [&](const std::optional<std::string>& given, const char* variable) -> std::optional<std::string> {
    if (given) return given;
    return environment(variable);
  };
  if (auto host = pick(commandLine.host, "VELM_PUBLISH_HOST")) settings.host = *host;
  if (auto port = pick(commandLine.port, "VELM_PUBLISH_PORT")) settings.port = ParsePort(*port);
  if (auto login = pick(commandLine.login, "VELM_PUBLISH_LOGIN")) settings.login = *login;
  if (auto password = pick(commandLine.password, "VELM_PUBLISH_PASSWORD")) settings.password = *password;
  // A port from the form that is out of range falls back to 21 instead of throwing; 0 becomes 21.
  if (settings.port < 1 || settings.port > 65535) settings.port = 21;
  return settings;
}

std::filesystem::path PublishedRoot(const EnvironmentLookup& environment) {
  try {
    return UserFolder(environment, "XDG_DATA_HOME", std::filesystem::path(".local") / "share") / "velm" / "published";
  } catch (const std::invalid_argument& error) {
    throw std::invalid_argument(std::string(error.what()) + "; give a target with --to");
  }
}

PublishTarget ResolvePublishTarget(const std::string& to, const PublishSettings& settings,
                                   const std::string& projectName, const EnvironmentLookup& environment) {
  PublishTarget target;
  target.caFile = environment("VELM_PUBLISH_CA").value_or("");
  // With --to the project name is not checked. A relative folder is made absolute against the
  // working directory.
  if (!to.empty()) {
    if (StartsWith(to, "ftp://")) {
      target.kind = PublishTarget::Kind::Ftp;
      target.url = WithTrailingSlash(to);
    } else if (StartsWith(to, "ftps://")) {
      // ftps:// in curl means implicit TLS; servers today speak explicit TLS
      // (AUTH TLS) on the ordinary port, so the address is rewritten.
      target.kind = PublishTarget::Kind::Ftp;
      target.url = WithTrailingSlash("ftp://" + to.substr(7));
      target.explicitTls = true;
    } else if (to.find("://") != std::string::npos) {
      throw std::invalid_argument("publishing target '" + to + "': only ftp://, ftps:// or a folder");
    } else {
      target.folder = std::filesystem::absolute(to);
    }
    return target;
  }
  // The name becomes a single folder or path segment, so it must be one plain segment.
  if (projectName.empty() || projectName == "." || projectName == ".." || projectName.find('/') != std::string::npos) {
    throw std::invalid_argument("project name '" + projectName + "' cannot name a publishing folder");
  }
  if (!settings.host.empty()) {
    target.kind = PublishTarget::Kind::Ftp;
    target.url = "ftp://" + AddressHost(settings.host) + ":" + std::to_string(settings.port) + "/" +
                 EscapedPathSegment(projectName) + "/";
    return target;
  }
  target.folder = PublishedRoot(environment) / projectName;
  return target;
}

std::string DescribeTarget(const PublishTarget& target) {
  if (target.kind == PublishTarget::Kind::Folder) return target.folder.string();
  std::string url = target.url;
  // A password written into the address stays out of messages.
  const auto authority = url.find("://") + 3;
  const auto at = url.find('@', authority);
  const auto slash = url.find('/', authority);
  if (at != std::string::npos && (slash == std::string::npos || at < slash)) url.erase(authority, at + 1 - authority);
  // Puts the leading "ftp" back as "ftps", so the message shows the scheme that was given.
  if (target.explicitTls) url.replace(0, 3, "ftps");
  return url;
}

}  // namespace velmhost
