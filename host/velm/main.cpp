// velm: the command-line host. Loads the module libraries and drives their
// own commands headless: new projects, class folders, imports, build
// options, build, publish and preview; or from a page in the browser (studio).
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <iostream>

#include "class_commands.h"
#include "commands.h"
#include "install_layout.h"
#include "module_catalog.h"
#include "module_loader.h"
#include "velmcommon/command_line.h"

namespace {

using namespace velmhost;

// Footer of the top-level help only; each subcommand below sets its own footer where it needs one.
const char kFooter[] =
    "Module libraries are looked up in VELM_MODULE_PATH (':'-separated folders), else in\n"
    "lib/velm/modules beside velm's bin folder. Build scripts get VELM_HOME (the runtime folder\n"
    "with .venv and node_modules; default lib/velm/runtime beside the bin folder), VELM_PYTHON,\n"
    "VELM_NODE and NODE_PATH. The studio's page is in share/velm/studio beside the bin folder.\n"
    "'velm COMMAND --help' shows the options of a command.";

// Shown only under 'velm studio --help'.
const char kStudioFooter[] =
    "The studio serves 127.0.0.1 only. The printed address carries an access token; the page\n"
    "keeps it as a cookie, and every request without one of the two is refused. The browser is\n"
    "opened with a code good for one request, never the token, which other users could read in\n"
    "the process list. Previews and project files come from another port that reaches no\n"
    "route of the studio. Thumbnails are cached in $XDG_CACHE_HOME/velm/thumbnails, recent\n"
    "projects kept in $XDG_STATE_HOME/velm/studio-recent.json. Ctrl-C stops it.";

// Shown only under 'velm publish --help'; the overriding itself is done by PublishingAccount.
const char kPublishFooter[] =
    "The account also comes from VELM_PUBLISH_HOST, VELM_PUBLISH_PORT and VELM_PUBLISH_LOGIN\n"
    "(the command line wins). The password is never taken from the command line, where other\n"
    "users could read it: set VELM_PUBLISH_PASSWORD, or type it when velm asks at a terminal.\n"
    "VELM_PUBLIC_URL_BASE stands for --url-base; VELM_PUBLISH_CA names certificates to trust\n"
    "for ftps://.";

// A project command's folder and --kind.
void AddProject(CLI::App& command, ProjectArguments& project) {
  // Shared by all seven project commands (tree, class add, class rm, import, config, build,
  // publish), so each takes DIR and --kind the same way.
  command.add_option("DIR", project.folder, "the project folder")->required();
  // When --kind is not given, the optional stays empty.
  command.add_option("--kind", project.kind, "open a project whose pwa.pwa names no module with KIND");
}

}  // namespace

// Parsing fills one argument struct per subcommand, and the chosen subcommand's callback stores a
// closure in `run`. After parsing, the Context is built and `run` is called once. The structs are
// locals of main, so the closures' references to them stay valid until `run` returns.
int main(int argc, char** argv) {
  CLI::App app{"velm: creates, builds, publishes and previews neural-network web app projects", "velm"};
  // Exactly one subcommand; with none, parsing fails and `run` is never called empty.
  app.require_subcommand(1);
  app.footer(kFooter);
  // Left empty until a subcommand's callback runs. That happens during parsing, after the
  // subcommand's options are filled.
  std::function<int(const Context&)> run;

  app.add_subcommand("kinds", "list the module libraries: kind, file, component, product")->callback([&] {
    // kinds takes no options, so its closure captures nothing.
    run = [](const Context& context) { return CommandKinds(context); };
  });

  NewArguments created;
  CLI::App* create = app.add_subcommand("new", "create a project of KIND in DIR (missing or empty)");
  create->add_option("KIND", created.kind, "the project kind, e.g. visagor (see velm kinds)")->required();
  create->add_option("DIR", created.folder, "the new project's folder")->required();
  // The outer lambda runs at parse time and only records the inner one. The inner one needs the
  // Context, which is built after parsing, so a --help or a parse error returns before the install
  // layout is worked out.
  create->callback([&] { run = [&](const Context& context) { return CommandNew(context, created); }; });

  ProjectArguments shown;
  CLI::App* tree = app.add_subcommand("tree", "show the project tree");
  AddProject(*tree, shown);
  tree->callback([&] { run = [&](const Context& context) { return CommandTree(context, shown); }; });

  ClassArguments added;
  // Each class subcommand binds its options to its own struct; only the chosen one's callback sets
  // `run`.
  ClassArguments removed;
  CLI::App* classes = app.add_subcommand("class", "create or remove a class folder");
  // 'velm class' alone is refused; add or rm must follow.
  classes->require_subcommand(1);
  CLI::App* add = classes->add_subcommand("add", "create a class folder, e.g. train/cats");
  AddProject(*add, added.project);
  add->add_option("HOLDER/NAME", added.path, "the class holder and the new class, e.g. train/cats")->required();
  add->callback([&] { run = [&](const Context& context) { return CommandClassAdd(context, added); }; });
  CLI::App* remove = classes->add_subcommand("rm", "remove a class folder (moved to the trash)");
  AddProject(*remove, removed.project);
  remove->add_option("HOLDER/NAME", removed.path, "the class, e.g. train/cats")->required();
  // Without --yes the flag stays false.
  remove->add_flag("--yes", removed.yes, "answer Yes to the confirmation");
  remove->callback([&] { run = [&](const Context& context) { return CommandClassRemove(context, removed); }; });

  ImportArguments imported;
  CLI::App* importing = app.add_subcommand(
      "import",
      "copy example files into a class folder (HOLDER/CLASS FILE...), or, in text-data projects, into "
      "the data folder (FILE...)");
  AddProject(*importing, imported.project);
  // Collects every remaining word. Whether the first one is HOLDER/CLASS is left to CommandImport.
  importing->add_option("ARGUMENTS", imported.words, "[HOLDER/CLASS] FILE...")->required();
  // Shifting by 20 turns bytes into whole MiB, rounding down. A limit of 52428800 bytes would
  // print 50.
  importing->footer("Each FILE may be up to " + std::to_string(kMaxExampleBytes >> 20) +
                    " MiB, the limit of one example file (as in the studio); files\n"
                    "that the module's file dialog does not show (a .txt for a picture class) are skipped.\n"
                    "Ctrl-C stops the import; the file it was copying is removed, not left in part.");
  importing->callback([&] { run = [&](const Context& context) { return CommandImport(context, imported); }; });

  ConfigArguments configured;
  CLI::App* config =
      app.add_subcommand("config", "show the build options, or set the epoch counts (keras_epochs, qnet_epochs)");
  AddProject(*config, configured.project);
  // Optional; with no words the vector stays empty.
  config->add_option("KEY=VALUE", configured.assignments, "an epoch count to set");
  config->callback([&] { run = [&](const Context& context) { return CommandConfig(context, configured); }; });

  ProjectArguments built;
  CLI::App* build = app.add_subcommand("build", "run the project's build entry; exits with its status");
  AddProject(*build, built);
  build->callback([&] { run = [&](const Context& context) { return CommandBuild(context, built); }; });

  PublishArguments published;
  CLI::App* publish = app.add_subcommand("publish", "upload the project's public files");
  AddProject(*publish, published.project);
  publish->add_option("--to", published.to,
                      "a folder, ftp://host[:port]/dir or ftps://host[:port]/dir (default: the account's host, "
                      "else the local folder of published projects)");
  publish->add_option("--host", published.host, "the publishing host");
  // Unlike serve and studio, port 0 is outside the range and refused.
  publish->add_option("--port", published.port, "the publishing port")->check(CLI::Range(1, 65535));
  publish->add_option("--login", published.login, "the publishing login");
  publish->add_option("--url-base", published.urlBase, "public address base recorded on the first publish");
  // Refused with the reason, rather than as an unknown option.
  std::string passwordGiven;
  // An empty group hides the option from the help. Registering it lets CLI11 accept the word, so
  // the callback can refuse it with its own reason.
  CLI::Option* password = publish->add_option("--password", passwordGiven)->group("");
  publish->footer(kPublishFooter);
  publish->callback([&] {
    // Thrown from inside parsing, before `run` is set, so no publish ever starts when --password
    // is present.
    if (password->count() > 0) {
      throw CLI::ValidationError("--password",
                                 "not taken from the command line, where other users could read it; "
                                 "set VELM_PUBLISH_PASSWORD or type it when velm asks");
    }
    run = [&](const Context& context) { return CommandPublish(context, published); };
  });

  ServeArguments served;
  CLI::App* serve = app.add_subcommand("serve",
                                       "show a project (DIR) or a published copy (--published NAME) at "
                                       "http://127.0.0.1:PORT/ until Ctrl-C");
  // Kept so that --published can name it in excludes().
  CLI::Option* folder = serve->add_option("DIR", served.folder, "the folder to show");
  // Giving both DIR and --published is a parse error.
  serve->add_option("--published", served.published, "a project published to the local folder")->excludes(folder);
  // capture_default_str makes the help show the default 8080; 0 lets the system pick a free port.
  serve->add_option("--port", served.port, "the port, 0 for any free one")
      ->capture_default_str()
      ->check(CLI::Range(0, 65535));
  serve->callback([&] { run = [&](const Context& context) { return CommandServe(context, served); }; });

  StudioArguments studied;
  CLI::App* studio =
      app.add_subcommand("studio", "edit projects in the browser: a local server on 127.0.0.1, opened with xdg-open");
  studio->add_option("DIR", studied.folder, "the project to open (default: the start page)");
  // The default 0 lets the system pick a free port.
  studio->add_option("--port", studied.port, "the port, 0 for any free one")
      ->capture_default_str()
      ->check(CLI::Range(0, 65535));
  studio->add_flag("--no-open", studied.noOpen, "print the address only; do not open a browser");
  studio->footer(kStudioFooter);
  studio->callback([&] { run = [&](const Context& context) { return CommandStudio(context, studied); }; });

  // A returned status, as after --help or a parse error, ends main before any module library is
  // touched.
  if (const auto status = velmcommon::ParseCommandLine(app, argc, argv)) return *status;

  // Derived from where the running program lies; this gives the module, runtime and studio page
  // folders.
  const InstallLayout layout = LayoutAround(RunningProgram());
  // VELM_HOME overrides the layout's runtime folder. interactive is true only when standard input
  // is a terminal, since isatty returns 1 only then.
  const Context context{ProcessEnvironment,
                        ModuleFolders(ProcessEnvironment, layout.modules),
                        ProcessEnvironment("VELM_HOME").value_or(layout.runtime.string()),
                        layout.studioPage,
                        std::cin,
                        std::cout,
                        std::cerr,
                        ::isatty(STDIN_FILENO) == 1};
  // Declared before anything a module makes, so that it runs after all of it is gone.
  struct UnloadOnReturn {
    // Unloads on both the normal return and the catch path, after the try block has destroyed
    // whatever the command made.
    ~UnloadOnReturn() { UnloadModuleLibraries(); }
  } unload;
  try {
    // Any exception from the command ends here. Exceptions not derived from std::exception are not
    // caught.
    return run(context);
  } catch (const std::exception& error) {
    // Flushes what the command already printed, so its output appears before the error line when
    // both streams reach one terminal.
    std::cout.flush();
    std::cerr << "velm: " << error.what() << '\n';
    // Every reported fault gives exit status 1.
    return 1;
  }
}
