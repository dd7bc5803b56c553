#include "studio_server.h"

#include <httplib.h>

#include <chrono>

#include "access_guard.h"
#include "loopback_listener.h"
#include "preview_server.h"

namespace velmhost {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// The events of a build that a page follows: "line" per output line (its
// index as the event id, so that a reconnecting page resumes), and "end"
// with the exit status once it ended.
constexpr auto kEventWait = std::chrono::seconds(10);
// Uploads larger than this are refused before the body is read.
constexpr std::size_t kMaxRequestBytes = 256u << 20;

void SendJson(httplib::Response& response, const json& body, int status = 200) {
  response.status = status;
  response.set_header("Cache-Control", "no-store");
  response.set_content(body.dump(), "application/json");
}

json Body(const httplib::Request& request) {
  try {
    json body = json::parse(request.body.empty() ? "{}" : request.body);
    if (!body.is_object()) throw StudioError(400, "the request body is no JSON object");
    return body;
  } catch (const json::exception& error) {
    throw StudioError(400, std::string("the request body is no valid JSON: ") + error.what());
  }
}

std::string Text(const json& body, const std::string& key) {
  const auto found = body.find(key);
  if (found == body.end() || found->is_null()) return "";
  if (!found->is_string()) throw StudioError(400, "'" + key + "' must be text");
  return found->get<std::string>();
}

std::vector<std::string> Answers(const json& body) {
  const auto found = body.find("answers");
  if (found == body.end() || found->is_null()) return {};
  if (!found->is_array()) throw StudioError(400, "'answers' must be a list of texts");
  std::vector<std::string> answers;
  for (const auto& answer : *found) {
    if (!answer.is_string()) throw StudioError(400, "'answers' must be a list of texts");
    answers.push_back(answer.get<std::string>());
  }
  return answers;
}

// Wraps a route so that a refusal becomes its status and a JSON message.
httplib::Server::Handler Guarded(std::function<void(const httplib::Request&, httplib::Response&)> route) {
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

void SendFile(httplib::Response& response, const std::string& bytes, const std::string& name) {
  response.set_header("Cache-Control", "no-store");
  response.set_content(bytes, ContentTypeFor(name).c_str());
}

// A static file under `root` for a URL path below its prefix; index.html
// for a folder.
void ServeFolder(const fs::path& root, const std::string& relative, httplib::Response& response) {
  fs::path file;
  try {
    file = relative.empty() ? fs::canonical(root) : ResolveInProject(root, relative);
  } catch (const PathRefused& refused) {
    throw StudioError(403, refused.what());
  } catch (const fs::filesystem_error& error) {
    throw StudioError(404, error.what());
  }
  std::error_code error;
  if (fs::is_directory(file, error)) file /= "index.html";
  const auto content = ReadProjectFile(file, 512u << 20);
  if (!content) throw StudioError(404, "'" + relative + "': no such file");
  SendFile(response, content->bytes, file.string());
}

std::string EventText(const std::string& event, const std::string& data, std::optional<std::size_t> id = {}) {
  std::string text;
  if (id) text += "id: " + std::to_string(*id) + "\n";
  text += "event: " + event + "\ndata: " + data + "\n\n";
  return text;
}

}  // namespace

StudioServer::StudioServer(Studio& studio, fs::path web, std::string token)
    : studio_(studio),
      web_(std::move(web)),
      token_(token.empty() ? NewAccessToken() : std::move(token)),
      server_(std::make_unique<httplib::Server>()) {
  server_->set_payload_max_length(kMaxRequestBytes);
  server_->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
    if (!guard_) return httplib::Server::HandlerResponse::Handled;
    return guard_->Admit(request, response) ? httplib::Server::HandlerResponse::Unhandled
                                            : httplib::Server::HandlerResponse::Handled;
  });
  Routes();
}

StudioServer::~StudioServer() { Stop(); }

int StudioServer::Start(int port) {
  // The guard knows the port, which names its cookie and the host it admits.
  port_ = ServeOnLoopback(*server_, port, thread_,
                          [this](int bound) { guard_ = std::make_unique<AccessGuard>(token_, bound); });
  return port_;
}

void StudioServer::Stop() {
  if (server_) server_->stop();
  Wait();
}

void StudioServer::Wait() {
  if (thread_.joinable()) thread_.join();
}

std::string StudioServer::Address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/?token=" + token_; }

void StudioServer::Routes() {
  httplib::Server& s = *server_;
  Studio& studio = studio_;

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

  s.Get("/api/project", Guarded([&](const httplib::Request&, httplib::Response& r) { SendJson(r, studio.Project()); }));
  s.Get("/api/project/tree",
        Guarded([&](const httplib::Request&, httplib::Response& r) { SendJson(r, studio.Tree()); }));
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
  s.Get("/api/project/examples", Guarded([&](const httplib::Request& q, httplib::Response& r) {
          SendJson(r, studio.Examples(q.get_param_value("folder")));
        }));
  s.Get("/api/project/file", Guarded([&](const httplib::Request& q, httplib::Response& r) {
          const std::string path = q.get_param_value("path");
          SendFile(r, studio.File(path).bytes, path);
        }));
  s.Get("/api/project/thumbnail", Guarded([&](const httplib::Request& q, httplib::Response& r) {
          // The address carries the file's modification time, so a cached
          // copy is right for as long as the browser keeps it.
          r.set_header("Cache-Control", "private, max-age=86400");
          r.set_content(studio.Thumbnail(q.get_param_value("path")), "image/jpeg");
        }));
  s.Post("/api/project/import", Guarded([&](const httplib::Request& q, httplib::Response& r) {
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
          const auto state = build->Read(0);
          SendJson(r, {{"build",
                        {{"entry", build->Run().entryName},
                         {"running", state.running},
                         {"status", state.status ? json(*state.status) : json(nullptr)},
                         {"stopped", state.stopped},
                         {"failure", state.failure},
                         {"lines", state.lines}}}});
        }));
  s.Get("/api/project/build/events", Guarded([&](const httplib::Request& q, httplib::Response& r) {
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
          r.set_header("Cache-Control", "no-store");
          r.set_chunked_content_provider(
              "text/event-stream", [build, from](std::size_t, httplib::DataSink& sink) mutable {
                const auto state = build->Read(from, kEventWait);
                std::string text;
                for (std::size_t i = 0; i < state.lines.size(); ++i) {
                  text += EventText("line", json(state.lines[i]).dump(), from + i);
                }
                from = state.next;
                if (!state.running) {
                  text += EventText("end", json({{"status", state.status ? json(*state.status) : json(nullptr)},
                                                 {"stopped", state.stopped},
                                                 {"failure", state.failure}})
                                               .dump());
                }
                // A comment keeps an idle connection open and finds a closed one.
                if (text.empty()) text = ": waiting\n\n";
                if (!sink.write(text.data(), text.size())) return false;
                if (!state.running) sink.done();
                return true;
              });
        }));
  s.Get("/api/project/results",
        Guarded([&](const httplib::Request&, httplib::Response& r) { SendJson(r, studio.Results()); }));
  s.Post("/api/project/publish", Guarded([&](const httplib::Request& q, httplib::Response& r) {
           const json body = Body(q);
           SendJson(r, studio.Publish({Text(body, "to"), Text(body, "host"), Text(body, "port"), Text(body, "login"),
                                       Text(body, "password"), Text(body, "urlBase")}));
         }));
  s.Get(R"(/preview/(.*))", Guarded([&](const httplib::Request& q, httplib::Response& r) {
          const auto folder = studio.PreviewFolder();
          if (!folder) throw StudioError(404, "publish the project to a folder first");
          ServeFolder(*folder, q.matches[1], r);
        }));
  s.Get(R"(/api/.*)",
        Guarded([&](const httplib::Request&, httplib::Response&) { throw StudioError(404, "no such route"); }));
  s.Get(R"(/(.*))",
        Guarded([this](const httplib::Request& q, httplib::Response& r) { ServeFolder(web_, q.matches[1], r); }));
}

}  // namespace velmhost
