#include "publish_project.h"

#include "module_catalog.h"
#include "uploader.h"

namespace velmhost {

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
      request.askPassword) {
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
  try {
    session.Click("&Publish All");
  } catch (...) {
    velmkit::SetPublisher(nullptr);
    throw;
  }
  velmkit::SetPublisher(nullptr);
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
