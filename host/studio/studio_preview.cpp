// The app of the open project shown as publishing would publish it, and the
// local folder it is published to.
#include <velmkit/host.h>

#include "published_items.h"
#include "studio.h"

namespace velmhost {

namespace fs = std::filesystem;
using json = nlohmann::json;

Studio::AppPreview Studio::Preview() {
  std::lock_guard<std::mutex> lock(mutex_);
  Refresh();
  ProjectSession& session = Session();
  std::error_code error;
  const fs::path root = fs::canonical(session.Frame().ProjectFolder(), error);
  if (error) throw StudioError(404, session.Frame().ProjectFolder() + ": " + error.message());
  return {root, PublishedItems(session.Frame(), root)};
}

std::optional<fs::path> Studio::PublishFolder() {
  if (publishedTo_) return publishedTo_;
  try {
    const PublishSettings account = ApplyPublishOverrides({}, {}, settings_.environment);
    const PublishTarget target = ResolvePublishTarget("", account, Session().Frame().Name(), settings_.environment);
    if (target.kind == PublishTarget::Kind::Folder) return target.folder;
  } catch (const std::invalid_argument&) {
    // A setting that names no usable target: publishing says why.
  }
  return std::nullopt;
}

json Studio::OpenPublishFolder() {
  std::optional<fs::path> folder;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    Refresh();
    folder = PublishFolder();
  }
  if (!folder) throw StudioError(409, "the project is published to an FTP server, not to a folder");
  std::error_code error;
  if (!fs::is_directory(*folder, error)) {
    throw StudioError(404, folder->string() + ": no such folder yet; publish the project first");
  }
  // The desktop's opener waits for xdg-open, which returns once the file
  // manager is asked; outside the lock, so that the page stays answered.
  velmkit::OpenAddress(folder->string());
  return {{"opened", folder->string()}};
}

}  // namespace velmhost
