/*
 * Runs two loopback HTTP servers. The main one serves the studio's pages and its /api routes;
 * before routing, an access guard admits each request and its body size is checked. The content
 * server listens on a port of its own and serves the project's files and the app preview only
 * under random keys, and it refuses any request that does not name its own address. Each API route
 * reads its JSON or query fields, calls one Studio method and answers with JSON, and Guarded turns
 * a StudioError into its status. Start must come before any request, because until the main port
 * is bound there is no guard and nothing is admitted.
 */
#include "studio_server.h"

#include <httplib.h>

#include <chrono>

#include "access_guard.h"
#include "file_response.h"
#include "loopback_server.h"
#include "picture_check.h"
#include "preview_server.h"

namespace velmhost {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// The events of a build that a page follows: "line" per output line (its
// index as the event id, so that a reconnecting page resumes), and "end"
// with the exit status once it ended. Each follower holds a connection of
// its own; more than a few are refused, as they would only repeat.
constexpr auto kEventWait = std::chrono::seconds(2);
// Counted in followers_ over every open event stream; each one ends when its connection closes.
constexpr int kMaxFollowers = 8;
// Bodies larger than these are refused before they are read: uploads of
// examples (several files of up to the size limit of one), and the small
// JSON forms of every other route, with their nesting depth.
constexpr std::size_t kMaxUploadBytes = 256u << 20;
// 64 KiB for any JSON form. 405 is the one route that gets the upload limit instead.
constexpr std::size_t kMaxFormBytes = 64u << 10;
constexpr int kMaxJsonDepth = 8;
// Shared by the route and CheckBodySize, so the larger limit applies to exactly that path.
const char kUploadRoute[] = "/api/project/import";

// Answers are never cached, since they describe a project that changes under them. The replace
// handler swaps invalid UTF-8 for the replacement character where dump would otherwise throw.
void SendJson(httplib::Response& response, const json& body, int status = 200) {
  response.status = status;
  response.set_header("Cache-Control", "no-store");
  // A message may quote what the request sent, which need not be UTF-8.
  response.set_content(body.dump(-1, ' ', false, json::error_handler_t::replace), "application/json");
}

// An empty body counts as {}. The parse callback receives each event's depth and throws a
// StudioError, which is no json::exception, so it leaves with its own 400 rather than the message
// below. A top-level array or string is refused as well.
json Body(const httplib::Request& request) {
  try {
    json body = json::parse(request.body.empty() ? "{}" : request.body, [](int depth, json::parse_event_t, json&) {
      if (depth > kMaxJsonDepth) {
        throw StudioError(400, "the request body nests deeper than " + std::to_string(kMaxJsonDepth) + " levels");
      }
      return true;
    });
    if (!body.is_object()) throw StudioError(400, "the request body is no JSON object");
    return body;
  } catch (const json::exception& error) {
    throw StudioError(400, std::string("the request body is no valid JSON: ") + error.what());
  }
}

// A missing key and a null both give "", so a route cannot tell them from an empty text. A number
// or a list is refused with 400.
std::string Text(const json& body, const std::string& key) {
  const auto found = body.find(key);
  if (found == body.end() || found->is_null()) return "";
  if (!found->is_string()) throw StudioError(400, "'" + key + "' must be text");
  return found->get<std::string>();
}

// A missing or null key gives an empty list. One element that is not text refuses the whole list.
std::vector<std::string> Texts(const json& body, const std::string& key) {
  const auto found = body.find(key);
  if (found == body.end() || found->is_null()) return {};
  if (!found->is_array()) throw StudioError(400, "'" + key + "' must be a list of texts");
  std::vector<std::string> texts;
  for (const auto& text : *found) {
    if (!text.is_string()) throw StudioError(400, "'" + key + "' must be a list of texts");
    texts.push_back(text.get<std::string>());
  }
  return texts;
}

std::vector<std::string> Answers(const json& body) { return Texts(body, "answers"); }

// Wraps a route so that a refusal becomes its status and a JSON message.
httplib::Server::Handler Guarded(std::function<void(const httplib::Request&, httplib::Response&)> route) {
  // StudioError is caught first because it is itself a runtime_error; any other std::exception
  // becomes a 500 carrying its message.
  return [route](const httplib::Request& request, httplib::Response& response) {
    try {
      route(request, response);
    } catch (const StudioError& error) {
      SendJson(response, {{"error", error.what()}}, error.Status());
    } catch (const std::exception& error) {
      SendJson(response, {{"error", error.what()}}, 500);
    }
  };
}

// A file under `root` for a URL path below its prefix; index.html for a
// folder.
void ServeFolder(const httplib::Request& request, const fs::path& root, const std::string& relative,
                 httplib::Response& response) {
  // An empty relative path means the root itself, so "/" serves the root's index.html. A root that
  // cannot be made canonical gives 404.
  fs::path file;
  try {
    file = relative.empty() ? fs::canonical(root) : ResolveInProject(root, relative);
  } catch (const PathRefused& refused) {
    throw StudioError(403, refused.what());
  } catch (const fs::filesystem_error& error) {
    throw StudioError(404, error.what());
  }
  std::error_code error;
  // The error is ignored on purpose: a path that does not exist is no directory and falls through
  // to SendFile, which fails and gives 404.
  if (fs::is_directory(file, error)) file /= "index.html";
  if (!SendFile(request, response, file, ContentTypeFor(file.string()))) {
    throw StudioError(404, "'" + relative + "': no such file");
  }
  response.set_header("Cache-Control", "no-store");
}

// A body within the limit of its route, announced by its length so that a
// larger one is refused before it is read.
void CheckBodySize(const httplib::Request& request) {
  // A form announced at 70000 bytes is over 65536 and gets 413, and so does an upload announced at
  // 300 MiB. A form sent chunked has no length to check and is refused with 411. A chunked upload
  // passes here and is held to the server's payload limit set in the constructor.
  const bool upload = request.method == "POST" && request.path == kUploadRoute;
  const std::size_t limit = upload ? kMaxUploadBytes : kMaxFormBytes;
  if (request.has_header("Content-Length")) {
    if (request.get_header_value<std::uint64_t>("Content-Length") > limit) {
      throw StudioError(413, "the request body is larger than " + std::to_string(limit) + " bytes");
    }
  } else if (!upload && request.has_header("Transfer-Encoding")) {
    throw StudioError(411, "send the request body with its length");
  }
}

// EventText("line", "\"ok\"", 3) gives "id: 3\nevent: line\ndata: \"ok\"\n\n". The data must hold
// no newline, which the single-line JSON dumps passed in keep.
std::string EventText(const std::string& event, const std::string& data, std::optional<std::size_t> id = {}) {
  std::string text;
  if (id) text += "id: " + std::to_string(*id) + "\n";
  text += "event: " + event + "\ndata: " + data + "\n\n";
  return text;
}

}  // namespace

// An empty token gets a fresh one. The preview and files keys are new on each construction, so the
// content server's addresses cannot be known before the studio hands them out.
StudioServer::StudioServer(Studio& studio, fs::path web, std::string token)
    : studio_(studio),
      web_(std::move(web)),
      token_(token.empty() ? NewAccessToken() : std::move(token)),
      previewKey_(NewAccessToken()),
      filesKey_(NewAccessToken()),
      server_(std::make_unique<LoopbackServer>()),
      content_(std::make_unique<LoopbackServer>()) {
  // On the main server, the payload limit is the upload limit, which also bounds chunked uploads
  // that CheckBodySize lets through.
  server_->set_payload_max_length(kMaxUploadBytes);
  // The studio's pages are never shown inside another page.
  server_->set_default_headers({{"X-Frame-Options", "DENY"}, {"X-Content-Type-Options", "nosniff"}});
  // When Admit returns false, the request counts as handled with whatever answer the guard or the
  // size check left, and no route runs.
  server_->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
    return Admit(request, response) ? httplib::Server::HandlerResponse::Unhandled
                                    : httplib::Server::HandlerResponse::Handled;
  });
  Routes();
  // The content server has only GET routes, so the small form limit is enough for it.
  content_->set_payload_max_length(kMaxFormBytes);
  content_->set_default_headers({{"X-Content-Type-Options", "nosniff"}});
  content_->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
    // A request that names another host or port, even though it reached this socket, is answered
    // 403 here.
    if (content_->NamesThisServer(request)) return httplib::Server::HandlerResponse::Unhandled;
    SendJson(response, {{"error", "this address serves requests for " + ContentOrigin() + " only"}}, 403);
    return httplib::Server::HandlerResponse::Handled;
  });
  ContentRoutes();
}

StudioServer::~StudioServer() { Stop(); }

// The guard is checked first, then the body size, and both happen before the body is read. Without
// a guard, that is before Start has bound the port, every request is refused.
bool StudioServer::Admit(const httplib::Request& request, httplib::Response& response) {
  if (!guard_ || !guard_->Admit(request, response)) return false;
  try {
    CheckBodySize(request);
  } catch (const StudioError& error) {
    SendJson(response, {{"error", error.what()}}, error.Status());
    return false;
  }
  return true;
}

// The content server takes any free port and starts first, so ContentOrigin is known by the time a
// page asks for a project. The guard is made with the port actually bound, which may differ from
// `port` when that is 0.
int StudioServer::Start(int port) {
  content_->Start(0);
  // The guard knows the port, which names its cookie and the host it admits.
  return server_->Start(port, [this](int bound) { guard_ = std::make_unique<AccessGuard>(token_, bound); });
}

void StudioServer::Stop() {
  if (server_) server_->Stop();
  if (content_) content_->Stop();
}

// Carries the long-lived token. OneTimeAddress instead asks the guard for a code, so it needs
// Start to have run.
std::string StudioServer::Address() const {
  return "http://127.0.0.1:" + std::to_string(server_->Port()) + "/?token=" + token_;
}

std::string StudioServer::OneTimeAddress() {
  return "http://127.0.0.1:" + std::to_string(server_->Port()) + "/?code=" + guard_->NewOneTimeCode();
}

// Hands a stream that is already connected to the main server; whether it closed is not passed on.
bool StudioServer::Answer(httplib::Stream& stream) {
  bool closed = false;
  return server_->Answer(stream, true, closed);
}

// A different port makes this a different origin in the browser from the studio's pages.
std::string StudioServer::ContentOrigin() const { return "http://127.0.0.1:" + std::to_string(content_->Port()); }

std::string StudioServer::PreviewAddress() const { return ContentOrigin() + "/preview/" + previewKey_ + "/"; }

void StudioServer::ContentRoutes() {
  Studio& studio = studio_;
  // The app straight from the project, no publishing needed: only what
  // publishing would publish, as `velm serve` shows a project.
  content_->Get("/preview/" + previewKey_ + "/(.*)", Guarded([&](const httplib::Request& q, httplib::Response& r) {
                  // Preview refreshes the project and resolves its root on every request.
                  // PreviewFile gives nothing for a path outside what publishing would publish,
                  // and that is answered 403.
                  const Studio::AppPreview preview = studio.Preview();
                  const auto file = PreviewFile(preview.root, "/" + q.matches[1].str(), preview.published);
                  if (!file) throw StudioError(403, "'" + q.matches[1].str() + "' is no published file of the project");
                  if (!SendFile(q, r, *file, ContentTypeFor(file->string()))) {
                    throw StudioError(404, "'" + q.matches[1].str() + "': no such file");
                  }
                  r.set_header("Cache-Control", "no-store");
                }));
  content_->Get("/files/" + filesKey_ + "/(.*)", Guarded([&](const httplib::Request& q, httplib::Response& r) {
                  // ProjectFile checks the path against the project. The headers below depend on
                  // the content type it implies.
                  const fs::path file = studio.ProjectFile(q.matches[1]);
                  const std::string type = ContentTypeFor(file.string());
                  if (!SendFile(q, r, file, type)) throw StudioError(404, "'" + q.matches[1].str() + "': no such file");
                  r.set_header("Cache-Control", "no-store");
                  // A page or a script of the project is handed over, never run.
                  if (!IsPassiveMedia(type)) {
                    r.set_header("Content-Disposition", "attachment");
                    r.set_header("Content-Security-Policy", "sandbox");
                  }
                }));
}

void StudioServer::Routes() {
  httplib::Server& s = *server_;
  Studio& studio = studio_;

  // The kind in an icon's address is limited to lowercase letters, digits and underscores, so
  // nothing else reaches KindIcon.
  s.Get("/api/kinds", Guarded([&](const httplib::Request&, httplib::Response& r) { SendJson(r, studio.Kinds()); }));
  s.Get(R"(/api/kinds/([a-z0-9_]+)/icon)", Guarded([&](const httplib::Request& q, httplib::Response& r) {
          const auto icon = studio.KindIcon(q.matches[1]);
          if (!icon) throw StudioError(404, "no icon");
          r.set_header("Cache-Control", "max-age=3600");
          r.set_content(*icon, "image/bmp");
        }));
  s.Get("/api/recent", Guarded([&](const httplib::Request&, httplib::Response& r) { SendJson(r, studio.Recent()); }));
  s.Post("/api/projects/new", Guarded([&](const httplib::Request& q, httplib::Response& r) {
           const json body = Body(q);
           SendJson(r, studio.NewProject(Text(body, "kind"), Text(body, "folder")));
         }));
  s.Post("/api/projects/open", Guarded([&](const httplib::Request& q, httplib::Response& r) {
           SendJson(r, studio.OpenProject(Text(Body(q), "folder")));
         }));

  // The project's JSON is null when no project is open. When one is open, its files' base and
  // preview address on the content origin are added here, because only the server knows the keys.
  s.Get("/api/project", Guarded([this](const httplib::Request&, httplib::Response& r) {
          json project = studio_.Project();
          if (!project.is_null()) {
            project["files"] = ContentOrigin() + "/files/" + filesKey_ + "/";
            project["preview"] = PreviewAddress();
          }
          SendJson(r, project);
        }));
  s.Get("/api/project/tree",
        Guarded([&](const httplib::Request&, httplib::Response& r) { SendJson(r, studio.Tree()); }));
  // A missing `select` parameter reaches Ribbon as "".
  s.Get("/api/project/ribbon", Guarded([&](const httplib::Request& q, httplib::Response& r) {
          SendJson(r, studio.Ribbon(q.get_param_value("select")));
        }));
  s.Post("/api/project/click", Guarded([&](const httplib::Request& q, httplib::Response& r) {
           const json body = Body(q);
           SendJson(r, studio.Click(Text(body, "command"), Text(body, "select"), Answers(body)));
         }));
  s.Post("/api/project/options", Guarded([&](const httplib::Request& q, httplib::Response& r) {
           const json body = Body(q);
           SendJson(r, studio.SetOption(Text(body, "key"), Text(body, "value")));
         }));
  s.Get("/api/project/classes",
        Guarded([&](const httplib::Request&, httplib::Response& r) { SendJson(r, studio.ClassFolders()); }));
  // A missing or null name becomes nullopt, which is kept apart from a name given as "".
  s.Post("/api/project/classes", Guarded([&](const httplib::Request& q, httplib::Response& r) {
           const json body = Body(q);
           const auto name =
               body.contains("name") && !body["name"].is_null() ? std::optional(Text(body, "name")) : std::nullopt;
           SendJson(r, studio.CreateClass(Text(body, "holder"), name));
         }));
  s.Post("/api/project/classes/remove", Guarded([&](const httplib::Request& q, httplib::Response& r) {
           const json body = Body(q);
           SendJson(r, studio.RemoveClass(Text(body, "item"), Answers(body)));
         }));
  s.Post("/api/project/classes/rename", Guarded([&](const httplib::Request& q, httplib::Response& r) {
           const json body = Body(q);
           SendJson(r, studio.RenameClass(Text(body, "item"), Text(body, "name")));
         }));
  s.Post("/api/project/examples/remove", Guarded([&](const httplib::Request& q, httplib::Response& r) {
           SendJson(r, studio.RemoveExamples(Texts(Body(q), "paths")));
         }));
  s.Post("/api/project/examples/restore",
         Guarded([&](const httplib::Request&, httplib::Response& r) { SendJson(r, studio.RestoreExamples()); }));
  s.Post("/api/project/examples/move", Guarded([&](const httplib::Request& q, httplib::Response& r) {
           const json body = Body(q);
           SendJson(r, studio.MoveExamples(Texts(body, "paths"), Text(body, "to")));
         }));
  s.Get("/api/project/trash",
        Guarded([&](const httplib::Request&, httplib::Response& r) { SendJson(r, studio.Trash()); }));
  s.Get("/api/project/examples", Guarded([&](const httplib::Request& q, httplib::Response& r) {
          SendJson(r, studio.Examples(q.get_param_value("folder")));
        }));
  s.Get("/api/project/thumbnail", Guarded([&](const httplib::Request& q, httplib::Response& r) {
          // The address carries the file's modification time, so a cached
          // copy is right for as long as the browser keeps it.
          r.set_header("Cache-Control", "private, max-age=86400");
          // The thumbnail's bytes are sent as JPEG.
          r.set_content(studio.Thumbnail(q.get_param_value("path")), "image/jpeg");
        }));
  // The detector of the kind's build on a picture just taken.
  s.Get("/api/project/check-picture", Guarded([&](const httplib::Request& q, httplib::Response& r) {
          SendJson(r, CheckPicture(studio, q.get_param_value("path")));
        }));
  // Multipart parts named "item" set the target item, and with several the last one wins. Each
  // part named "file" adds an UploadedFile with its own file name, and parts with other names are
  // ignored.
  s.Post(kUploadRoute, Guarded([&](const httplib::Request& q, httplib::Response& r) {
           if (!q.is_multipart_form_data()) throw StudioError(400, "send the files as multipart/form-data");
           std::vector<UploadedFile> files;
           std::string item;
           for (const auto& [name, part] : q.files) {
             if (name == "item") {
               item = part.content;
             } else if (name == "file") {
               files.push_back({part.filename, part.content});
             }
           }
           SendJson(r, studio.Import(item, files));
         }));

  s.Post("/api/project/build", Guarded([&](const httplib::Request& q, httplib::Response& r) {
           const std::string command = Text(Body(q), "command");
           // Without a command the build runs "&Build".
           SendJson(r, studio.StartBuild(command.empty() ? "&Build" : command));
         }));
  s.Post("/api/project/build/stop",
         Guarded([&](const httplib::Request&, httplib::Response& r) { SendJson(r, studio.StopBuild()); }));
  s.Get("/api/project/build", Guarded([&](const httplib::Request&, httplib::Response& r) {
          const auto build = studio.Build();
          if (!build) {
            SendJson(r, {{"build", nullptr}});
            return;
          }
          // Read(0) gives every line from the first, so this answer holds the whole output so far.
          const auto state = build->Read(0);
          SendJson(r, {{"build",
                        {{"entry", build->Run().entryName},
                         {"running", state.running},
                         {"status", state.status ? json(*state.status) : json(nullptr)},
                         {"stopped", state.stopped},
                         {"failure", state.failure},
                         {"lines", state.lines}}}});
        }));
  s.Get("/api/project/build/events", Guarded([this, &studio](const httplib::Request& q, httplib::Response& r) {
          const auto build = studio.Build();
          if (!build) throw StudioError(404, "no build was started");
          std::size_t from = 0;
          const std::string resume =
              q.has_header("Last-Event-ID") ? q.get_header_value("Last-Event-ID") : q.get_param_value("from");
          if (!resume.empty()) {
            try {
              from = static_cast<std::size_t>(std::stoull(resume)) + (q.has_header("Last-Event-ID") ? 1 : 0);
            } catch (const std::exception&) {
              throw StudioError(400, "'from' must be a line number");
            }
          }
          // The count goes up first and comes back down on refusal. A stream that is admitted
          // gives its place back only in the release callback at the end of the connection.
          if (++followers_ > kMaxFollowers) {
            --followers_;
            throw StudioError(503, "too many pages follow the build");
          }
          r.set_header("Cache-Control", "no-store");
          // Each call waits up to kEventWait for lines after `from` and sends each as a "line"
          // event whose id is its index. Once the build has ended it adds one "end" event and
          // finishes the stream.
          r.set_chunked_content_provider(
              "text/event-stream",
              [build, from](std::size_t, httplib::DataSink& sink) mutable {
                const auto state = build->Read(from, kEventWait);
                std::string text;
                for (std::size_t i = 0; i < state.lines.size(); ++i) {
                  text += EventText("line", json(state.lines[i]).dump(), from + i);
                }
                // Moving on to state.next means a line is never sent twice on the same connection.
                from = state.next;
                if (!state.running) {
                  text += EventText("end", json({{"status", state.status ? json(*state.status) : json(nullptr)},
                                                 {"stopped", state.stopped},
                                                 {"failure", state.failure}})
                                               .dump());
                }
                // A comment keeps an idle connection open and finds a closed one.
                if (text.empty()) text = ": waiting\n\n";
                // A failed write means the page has gone, and returning false ends the stream,
                // which then runs the release callback.
                if (!sink.write(text.data(), text.size())) return false;
                // done is called only after the "end" event is written, so the page always
                // receives the exit status before the stream closes.
                if (!state.running) sink.done();
                return true;
              },
              [this](bool) { --followers_; });
        }));
  s.Get("/api/project/results",
        Guarded([&](const httplib::Request&, httplib::Response& r) { SendJson(r, studio.Results()); }));
  // Studio answers whether a preview exists as a boolean, and the server replaces it with the
  // content origin's address or null.
  s.Post("/api/project/publish", Guarded([this, &studio](const httplib::Request& q, httplib::Response& r) {
           const json body = Body(q);
           json published = studio.Publish({Text(body, "to"), Text(body, "host"), Text(body, "port"),
                                            Text(body, "login"), Text(body, "password"), Text(body, "urlBase")});
           // The preview's address, on the content's origin.
           published["preview"] = published["preview"].get<bool>() ? json(PreviewAddress()) : json(nullptr);
           SendJson(r, published);
         }));
  s.Post("/api/project/publish/open-folder",
         Guarded([&](const httplib::Request&, httplib::Response& r) { SendJson(r, studio.OpenPublishFolder()); }));
  // Registered before the catch-all route below, so an unknown /api path answers with a JSON 404
  // instead of being looked up in the web folder.
  s.Get(R"(/api/.*)",
        Guarded([&](const httplib::Request&, httplib::Response&) { throw StudioError(404, "no such route"); }));
  // Anything else is a file of the studio's own web folder, checked by ServeFolder to lie under
  // it.
  s.Get(R"(/(.*))",
        Guarded([this](const httplib::Request& q, httplib::Response& r) { ServeFolder(q, web_, q.matches[1], r); }));
}

}  // namespace velmhost
