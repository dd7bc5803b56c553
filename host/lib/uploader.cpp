#include "uploader.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <mutex>

#include "velmcommon/files.h"
#include "velmcommon/member_name.h"

namespace velmhost {

namespace fs = std::filesystem;

namespace {

UploadResult Failure(std::string error) { return {false, std::move(error)}; }

// The files that decide which version of the app a browser gets go last:
// until then the published app is its earlier version plus files it does
// not ask for. The service worker (sw.js in the image apps,
// service-worker.js in the others) before the page that registers it.
int UploadRank(const UploadFile& file) {
  const std::string name = fs::path(file.relativePath).filename().string();
  if (name == "index.html") return 2;
  if (name == "sw.js" || name == "service-worker.js") return 1;
  return 0;
}

std::vector<UploadFile> InUploadOrder(std::vector<UploadFile> files) {
  std::stable_sort(files.begin(), files.end(),
                   [](const UploadFile& a, const UploadFile& b) { return UploadRank(a) < UploadRank(b); });
  return files;
}

UploadResult UploadToFolder(const std::vector<UploadFile>& files, const fs::path& folder) {
  for (const auto& file : files) {
    const fs::path target = folder / file.relativePath;
    try {
      fs::create_directories(target.parent_path());
      velmcommon::WriteFileAtomically(target.string(), velmcommon::ReadWholeFile(file.absolutePath));
    } catch (const std::exception& error) {
      // The message names the file that could not be read or written.
      return Failure(error.what());
    }
  }
  return {true, {}};
}

struct CurlDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct FileDeleter {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
struct ListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// A file goes up under this name beside its own and is renamed into place
// once complete, so that a lost connection never leaves a part of it under
// its name. The same name each time: a retry replaces what a failed
// upload left.
std::string PartName(const std::string& name) { return "." + name + ".velm-upload"; }

std::string CurlFailure(CURLcode code, const char* message) {
  std::string cause = curl_easy_strerror(code);
  if (message[0] != '\0' && cause != message) cause += ": " + std::string(message);
  return cause;
}

std::string EscapedPath(const std::string& relative) {
  std::string escaped;
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = relative.find('/', start);
    escaped +=
        EscapedPathSegment(relative.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (slash == std::string::npos) return escaped;
    escaped += '/';
    start = slash + 1;
  }
}

UploadResult UploadToFtp(const std::vector<UploadFile>& files, const PublishTarget& target,
                         const PublishSettings& account) {
  static std::once_flag initialised;
  std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  // One handle for every file, so that curl keeps the control connection.
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) return Failure("curl: cannot start");
  char message[CURL_ERROR_SIZE];
  for (const auto& file : files) {
    std::unique_ptr<std::FILE, FileDeleter> in(std::fopen(file.absolutePath.c_str(), "rb"));
    if (!in) return Failure(file.absolutePath + ": cannot open");
    std::error_code sizeError;
    const auto size = fs::file_size(file.absolutePath, sizeError);
    if (sizeError) return Failure(file.absolutePath + ": " + sizeError.message());
    const fs::path relative(file.relativePath);
    const std::string name = relative.filename().string();
    const fs::path part = relative.parent_path() / PartName(name);
    const std::string url = target.url + EscapedPath(part.generic_string());
    // Run in the file's folder once the upload is complete.
    std::unique_ptr<curl_slist, ListDeleter> rename(
        curl_slist_append(nullptr, ("RNFR " + part.filename().string()).c_str()));
    rename.reset(curl_slist_append(rename.release(), ("RNTO " + name).c_str()));
    message[0] = '\0';
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_POSTQUOTE, rename.get());
    curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(handle, CURLOPT_READDATA, in.get());
    curl_easy_setopt(handle, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(size));
    curl_easy_setopt(handle, CURLOPT_FTP_CREATE_MISSING_DIRS, static_cast<long>(CURLFTP_CREATE_DIR_RETRY));
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, message);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, 20L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, 60L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    if (!account.login.empty()) {
      curl_easy_setopt(handle, CURLOPT_USERNAME, account.login.c_str());
      curl_easy_setopt(handle, CURLOPT_PASSWORD, account.password.c_str());
    }
    if (target.explicitTls) curl_easy_setopt(handle, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    if (!target.caFile.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, target.caFile.c_str());
    const CURLcode code = curl_easy_perform(handle);
    curl_easy_setopt(handle, CURLOPT_POSTQUOTE, nullptr);
    if (code != CURLE_OK) {
      return Failure(file.relativePath + ": not published: " + CurlFailure(code, message));
    }
  }
  return {true, {}};
}

}  // namespace

UploadResult Upload(const std::vector<UploadFile>& files, const PublishTarget& target, const PublishSettings& account) {
  for (const auto& file : files) {
    if (auto problem = velmcommon::MemberNameProblem(file.relativePath)) {
      return Failure(file.relativePath + ": unsafe publishing path: " + *problem);
    }
  }
  const std::vector<UploadFile> ordered = InUploadOrder(files);
  if (target.kind == PublishTarget::Kind::Folder) return UploadToFolder(ordered, target.folder);
  return UploadToFtp(ordered, target, account);
}

}  // namespace velmhost
