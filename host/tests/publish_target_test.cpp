#include "publish_target.h"

#include <gtest/gtest.h>

#include "fake_environment.h"

namespace velmhost {
namespace {

using testing::FakeEnvironment;

TEST(PublishSettings, CommandLineWinsOverEnvironmentWhichWinsOverTheForm) {
  const PublishSettings form{"form.example", 2121, "form-user", "form-secret"};
  const auto environment =
      FakeEnvironment({{"VELM_PUBLISH_HOST", "env.example"}, {"VELM_PUBLISH_PASSWORD", "env-secret"}});
  PublishOverrides commandLine;
  commandLine.password = "cli-secret";
  commandLine.port = "990";

  const auto settings = ApplyPublishOverrides(form, commandLine, environment);
  EXPECT_EQ(settings.host, "env.example");
  EXPECT_EQ(settings.port, 990);
  EXPECT_EQ(settings.login, "form-user");
  EXPECT_EQ(settings.password, "cli-secret");

  const auto untouched = ApplyPublishOverrides(form, {}, FakeEnvironment({}));
  EXPECT_EQ(untouched.host, "form.example");
  EXPECT_EQ(untouched.port, 2121);
}

TEST(PublishSettings, RefusesPortsThatAreNotPortNumbers) {
  for (const char* port : {"", "0", "65536", "21x", "-5", "ftp"}) {
    PublishOverrides commandLine;
    commandLine.port = port;
    EXPECT_THROW(ApplyPublishOverrides({}, commandLine, FakeEnvironment({})), std::invalid_argument) << port;
  }
}

struct TargetCase {
  const char* to;
  const char* host;  // from the settings
  PublishTarget::Kind kind;
  const char* expected;  // folder or address
  bool explicitTls;
};

TEST(PublishTarget, ResolvesGivenAndDefaultTargets) {
  const auto environment = FakeEnvironment({{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "/data/ann"}});
  const TargetCase cases[] = {
      {"", "", PublishTarget::Kind::Folder, "/data/ann/velm/published/demo", false},
      {"", "ftp.example", PublishTarget::Kind::Ftp, "ftp://ftp.example:2121/demo/", false},
      {"ftp://127.0.0.1:2121/site", "", PublishTarget::Kind::Ftp, "ftp://127.0.0.1:2121/site/", false},
      {"ftp://127.0.0.1:2121", "", PublishTarget::Kind::Ftp, "ftp://127.0.0.1:2121/", false},
      {"ftps://host.example/www/", "", PublishTarget::Kind::Ftp, "ftp://host.example/www/", true},
      {"/srv/www/demo", "ftp.example", PublishTarget::Kind::Folder, "/srv/www/demo", false},
  };
  for (const auto& c : cases) {
    PublishSettings settings;
    settings.host = c.host;
    settings.port = 2121;
    const auto target = ResolvePublishTarget(c.to, settings, "demo", environment);
    EXPECT_EQ(target.kind, c.kind) << c.to;
    EXPECT_EQ(target.kind == PublishTarget::Kind::Folder ? target.folder.string() : target.url, c.expected) << c.to;
    EXPECT_EQ(target.explicitTls, c.explicitTls) << c.to;
  }
}

TEST(PublishTarget, TheProjectNameStaysOneFolderOfTheDefaultAddress) {
  const auto environment = FakeEnvironment({{"HOME", "/home/ann"}});
  const std::pair<const char*, const char*> cases[] = {
      {"pr#oj", "ftp://ftp.example:21/pr%23oj/"},         {"%2e%2e", "ftp://ftp.example:21/%252e%252e/"},
      {"what?now", "ftp://ftp.example:21/what%3Fnow/"},   {"my app", "ftp://ftp.example:21/my%20app/"},
      {"caf\xC3\xA9", "ftp://ftp.example:21/caf%C3%A9/"}, {"a;type=a", "ftp://ftp.example:21/a%3Btype%3Da/"},
  };
  for (const auto& [name, address] : cases) {
    EXPECT_EQ(ResolvePublishTarget("", {"ftp.example", 21, "", ""}, name, environment).url, address) << name;
  }
  EXPECT_EQ(ResolvePublishTarget("", {"::1", 2121, "", ""}, "demo", environment).url, "ftp://[::1]:2121/demo/");
  for (const char* host : {"evil.example/x", "ann@host.example", "host.example#", "a b", "-oProxy"}) {
    EXPECT_THROW(ResolvePublishTarget("", {host, 21, "", ""}, "demo", environment), std::invalid_argument) << host;
  }
}

TEST(PublishTarget, FallsBackToHomeAndRefusesWhatCannotBeATarget) {
  const auto homeOnly = FakeEnvironment({{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "relative/ignored"}});
  EXPECT_EQ(ResolvePublishTarget("", {}, "demo", homeOnly).folder, "/home/ann/.local/share/velm/published/demo");
  EXPECT_THROW(ResolvePublishTarget("http://example/", {}, "demo", homeOnly), std::invalid_argument);
  for (const char* name : {"", ".", "..", "a/b"}) {
    EXPECT_THROW(ResolvePublishTarget("", {}, name, homeOnly), std::invalid_argument) << name;
  }
  EXPECT_THROW(ResolvePublishTarget("", {}, "demo", FakeEnvironment({})), std::invalid_argument);
}

TEST(PublishTarget, DescriptionNeverShowsAPassword) {
  PublishTarget target;
  target.kind = PublishTarget::Kind::Ftp;
  target.url = "ftp://ann:s3cret@host.example/www/";
  target.explicitTls = true;
  EXPECT_EQ(DescribeTarget(target), "ftps://host.example/www/");
}

}  // namespace
}  // namespace velmhost
