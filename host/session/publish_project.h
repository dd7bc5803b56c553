// The module's Publish All: the project's public files uploaded to a folder
// or an FTP server, and the public address the module records.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "project_session.h"
#include "publish_target.h"

namespace velmhost {

struct PublishRequest {
  std::string to;  // a folder, ftp:// or ftps:// address; empty: the default target
  PublishSettings account;
  // Recorded before the project name on the first success; nothing:
  // VELM_PUBLIC_URL_BASE.
  std::optional<std::string> urlBase;
  // Asked for the password of an FTP account that has a login but no
  // password, before anything is sent; none: such an account is refused.
  std::function<std::string(const PublishTarget& target, const std::string& login)> askPassword;
};

struct PublishOutcome {
  PublishTarget target;
  std::size_t fileCount = 0;
  std::string publicUrl;  // as the frame holds it afterwards
  std::string saveError;  // the descriptor could not keep a new address
};

// Clicks Publish All; the host's publisher uploads to the target of the
// request. Without a base, publishing to the default folder records that
// folder's file:// address. `starting` hears the file count and target just
// before the upload. The module reports success or failure through the
// current user interface, naming the project's address, or the target's
// where that would name none or another place; a new public address is
// saved in pwa.pwa. Throws CommandError for a target that cannot be used,
// an FTP login without a password that nobody can be asked for, when
// nothing was published, or when the upload failed (with its cause, never
// the password).
PublishOutcome PublishProject(ProjectSession& session, const PublishRequest& request,
                              const EnvironmentLookup& environment,
                              const std::function<void(std::size_t files, const PublishTarget& target)>& starting);

}  // namespace velmhost
