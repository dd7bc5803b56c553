// A real FTP server on the loopback interface, serving a folder, for as
// long as the object lives.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace velmhost::testing {

class FtpServer {
 public:
  // With a certificate file the server requires explicit TLS. `permissions`
  // are pyftpdlib's letters of what the user may do.
  FtpServer(const std::filesystem::path& root, const std::string& user, const std::string& password,
            const std::string& certificate = "", const std::string& permissions = "elradfmwMT") {
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("pipe");
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(fds[1], STDOUT_FILENO);
      ::close(fds[0]);
      ::setenv("FTP_PERMISSIONS", permissions.c_str(), 1);
      if (certificate.empty()) {
        ::execl("/usr/bin/python3", "python3", FTP_SERVER_SCRIPT, root.c_str(), user.c_str(), password.c_str(),
                nullptr);
      } else {
        ::execl("/usr/bin/python3", "python3", FTP_SERVER_SCRIPT, root.c_str(), user.c_str(), password.c_str(),
                certificate.c_str(), nullptr);
      }
      ::_exit(127);
    }
    ::close(fds[1]);
    std::string line;
    char c;
    while (::read(fds[0], &c, 1) == 1 && c != '\n') line += c;
    ::close(fds[0]);
    port_ = line.empty() ? 0 : std::stoi(line);
  }
  ~FtpServer() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  int port() const { return port_; }

 private:
  pid_t pid_ = -1;
  int port_ = 0;
};

// A self-signed certificate for 127.0.0.1 and its key, in one PEM file in
// `folder`, for FtpServer; the certificate alone beside it (PEM + ".crt"),
// for the client to trust. Empty when openssl failed.
inline std::string MakeTestCertificate(const std::filesystem::path& folder) {
  const auto pem = folder / "server.pem";
  const std::string command =
      "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
      "-addext subjectAltName=IP:127.0.0.1 -keyout '" +
      pem.string() + "' -out '" + pem.string() + ".crt' >/dev/null 2>&1 && cat '" + pem.string() + ".crt' >> '" +
      pem.string() + "'";
  return std::system(command.c_str()) == 0 ? pem.string() : "";
}

}  // namespace velmhost::testing
