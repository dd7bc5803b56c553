#include "publish_project.h"

#include "module_catalog.h"
#include "uploader.h"

namespace velmhost {

namespace {

// Logins that by custom take any password, or none.
bool IsAnonymous(const std::string& login) { return login == "anonymous" || login == "ftp"; }

// Where the files went, as an address for the module's message.
std::string TargetAddress(const PublishTarget& target) {
  if (target.kind == PublishTarget::Kind::Folder) return "file://" + target.folder.string() + "/";
  return DescribeTarget(target);
}

}  // namespace

PublishOutcome PublishProject(ProjectSession& session, const PublishRequest& request,
                              const EnvironmentLookup& environment,
                              const std::function<void(std::size_t files, const PublishTarget& target)>& starting) {
  PublishOutcome outcome;
  try {
    outcome.target = ResolvePublishTarget(request.to, request.account, session.Frame().Name(), environment);
  } catch (const std::invalid_argument& error) {
    throw CommandError(error.what());
  }
  PublishSettings account = request.account;
  if (outcome.target.kind == PublishTarget::Kind::Ftp && !account.login.empty() && account.password.empty() &&
      !IsAnonymous(account.login)) {
    if (!request.askPassword) {
      throw CommandError("no password for the login '" + account.login + "' at " + DescribeTarget(outcome.target) +
                         ": set VELM_PUBLISH_PASSWORD, type it where velm asks at a terminal, or give it in the "
                         "studio's publishing form");
    }
    account.password = request.askPassword(outcome.target, account.login);
  }
  // The address the module records on the first success: given, or the
  // default folder's own address.
  std::string base = request.urlBase ? *request.urlBase : environment("VELM_PUBLIC_URL_BASE").value_or("");
  if (base.empty() && request.to.empty() && outcome.target.kind == PublishTarget::Kind::Folder) {
    base = "file://" + outcome.target.folder.parent_path().string() + "/";
  }
  session.Form().SetPublicUrlBase(base);

  UploadResult result;
  bool called = false;
  velmkit::SetPublisher([&](const velmkit::TPubFrame&, const std::vector<velmkit::PublishFile>& files) {
    called = true;
    std::vector<UploadFile> uploads;
    for (const auto& file : files) uploads.push_back({file.absolutePath, file.relativePath});
    outcome.fileCount = uploads.size();
    if (starting) starting(uploads.size(), outcome.target);
    result = Upload(uploads, outcome.target, account);
    return velmkit::PublishResult{result.ok, result.error};
  });
  const std::string urlBefore = session.Frame().PublicUrl();
  // The module's message names the project's address. Where that says
  // nothing of this upload (none is recorded and none will be, or the files
  // go elsewhere than the recorded address), it names the target for the
  // click, and the recorded address is put back after it.
  const bool nameTarget = (urlBefore.empty() && base.empty()) || (!urlBefore.empty() && !request.to.empty());
  if (nameTarget) session.Frame().SetPublicUrl(TargetAddress(outcome.target));
  try {
    session.Click("&Publish All");
  } catch (...) {
    velmkit::SetPublisher(nullptr);
    if (nameTarget) session.Frame().SetPublicUrl(urlBefore);
    throw;
  }
  velmkit::SetPublisher(nullptr);
  if (nameTarget) session.Frame().SetPublicUrl(urlBefore);
  outcome.publicUrl = session.Frame().PublicUrl();
  // The module sets the address on the first success; the host keeps it.
  if (outcome.publicUrl != urlBefore && !session.Frame().Save(&session.Form())) {
    outcome.saveError = session.Frame().DescriptorPath() + ": " + session.Frame().LastError();
  }
  if (!called) {
    throw CommandError(session.Frame().LastError().empty() ? "nothing was published"
                                                           : "nothing was published: " + session.Frame().LastError());
  }
  if (!result.ok) throw CommandError("publishing failed: " + result.error);
  return outcome;
}

}  // namespace velmhost
