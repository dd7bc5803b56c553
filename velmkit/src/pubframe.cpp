/*
 * Loads a project descriptor into a TPubFrame item tree, saves it back, and gathers the files that
 * the frame's published items point at. Open reads and parses the descriptor, lets a Loader fill a
 * fresh frame field by field and item by item, attaches terminals to build-list entries, and
 * registers the frame with the form. Save serializes through the descriptor writer and writes
 * atomically. Publish collects files through CollectPublished and hands them to the publisher
 * hook. Save and Publish report failure through FLastError instead of throwing. Descriptor faults
 * surface as DescriptorError, which carries the file name and line.
 */
#include "velmkit/pubframe.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "descriptor.h"
#include "host_hooks.h"
#include "velmkit/files.h"
#include "velmkit/forms.h"
#include "velmkit/termwin.h"

namespace fs = std::filesystem;

namespace velmkit {

DescriptorError::DescriptorError(const std::string& file, int line, const std::string& message)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + message), FFile(file), FLine(line) {}

DescriptorError::~DescriptorError() = default;

namespace {

// Makes the path absolute and lexically normal, then strips trailing slashes but keeps a lone "/".
// For example, "a/../b/" under /w normalizes to "/w/b/" and is returned as "/w/b".
std::string NormalFolder(const std::string& folder) {
  std::error_code error;
  fs::path path = fs::absolute(fs::path(folder), error).lexically_normal();
  std::string text = path.string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

// fileName is set before the read, so every error names the full descriptor path, including the
// error for an unreadable file.
XmlElement ReadDescriptor(const std::string& projectFolder, std::string& fileName) {
  fileName = NormalFolder(projectFolder) + "/" + TPubFrame::kDescriptorName;
  std::string bytes;
  if (!ReadWholeFile(fileName, bytes)) throw DescriptorError(fileName, 0, "cannot be read");
  XmlElement root = descriptor::Parse(fileName, bytes);
  if (root.name != "TPwaFrame") {
    throw DescriptorError(fileName, root.line, "root element is <" + root.name + ">, not <TPwaFrame>");
  }
  return root;
}

// The loading of one descriptor into a frame.
class Loader {
 public:
  Loader(std::string fileName, TPubFrame& frame, TVelmForm* form)
      : FFileName(std::move(fileName)), FFrame(frame), FForm(form) {}

  // Unknown children are kept verbatim as extras, which Write puts back on save. Each known child
  // may appear at most once and is applied as soon as it is met.
  void Frame(const XmlElement& root) {
    std::set<std::string> seen;
    std::vector<XmlElement> extras;
    for (const XmlElement& child : root.children) {
      static const std::set<std::string> known = {"PluginModule", "PluginProduct", "Source",    "BuildList",
                                                  "EditList",     "PublicList",    "PublicUrl", "list"};
      if (known.count(child.name) == 0) {
        extras.push_back(child);
        continue;
      }
      if (!seen.insert(child.name).second) Fail(child, "<" + child.name + "> appears twice");
      if (child.name == "list") {
        Items(child, FFrame);
        continue;
      }
      // Every known field except list must be a leaf, and its text is taken as it stands.
      RequireText(child);
      if (child.name == "PluginModule") FFrame.SetPluginModule(child.text);
      if (child.name == "PluginProduct") FFrame.SetPluginProduct(child.text);
      if (child.name == "Source") FFrame.SetSource(child.text);
      if (child.name == "PublicUrl") FFrame.SetPublicUrl(child.text);
      if (child.name == "BuildList") QuotedList(child, *FFrame.BuildList());
      if (child.name == "EditList") QuotedList(child, *FFrame.EditList());
      if (child.name == "PublicList") QuotedList(child, *FFrame.PublicList());
    }
    FFrame.SetExtraElements(std::move(extras));
  }

 private:
  [[noreturn]] void Fail(const XmlElement& element, const std::string& message) const {
    throw DescriptorError(FFileName, element.line, message);
  }

  void RequireText(const XmlElement& element) const {
    if (!element.children.empty()) Fail(element, "<" + element.name + "> must hold text, not elements");
  }

  // Parse errors from SetQuotedText become DescriptorErrors at the element's line.
  void QuotedList(const XmlElement& element, TStringList& list) const {
    try {
      list.SetQuotedText(element.text);
    } catch (const std::invalid_argument& error) {
      Fail(element, "<" + element.name + ">: " + error.what());
    }
  }

  void Items(const XmlElement& list, TVelmContainer& parent) {
    RequireElementsOnly(list);
    for (const XmlElement& element : list.children) Item(element, parent);
  }

  void RequireElementsOnly(const XmlElement& list) const {
    // Whitespace between item elements is allowed, and any other character text is refused.
    if (!list.text.empty() && list.text.find_first_not_of(" \t\r\n") != std::string::npos) {
      Fail(list, "<list> must hold item elements, not text");
    }
  }

  void Item(const XmlElement& element, TVelmContainer& parent) {
    // Everything is checked before an object exists, so a refusal leaves
    // nothing half-built.
    struct Fields {
      std::string name, source, path, fileName;
      std::optional<std::string> publicPath, thumbnail;
      std::vector<XmlElement> extras;
      // Points into element's children, which are still alive when the list is loaded at the end
      // of this call.
      const XmlElement* list = nullptr;
      // Tells an absent <Name> apart from an empty one, which gets its own refusal below.
      bool hasName = false;
    } fields;
    std::set<std::string> seen;
    for (const XmlElement& child : element.children) {
      static const std::set<std::string> known = {"Name",       "Source",    "Path", "FileName",
                                                  "PublicPath", "Thumbnail", "list"};
      if (known.count(child.name) == 0) {
        fields.extras.push_back(child);
        continue;
      }
      if (!seen.insert(child.name).second) Fail(child, "<" + child.name + "> appears twice in one item");
      if (child.name == "list") {
        fields.list = &child;
        continue;
      }
      RequireText(child);
      if (child.name == "Name") {
        fields.name = child.text;
        fields.hasName = true;
      }
      if (child.name == "Source") fields.source = child.text;
      if (child.name == "Path") fields.path = child.text;
      if (child.name == "FileName") fields.fileName = child.text;
      if (child.name == "PublicPath") fields.publicPath = child.text;
      if (child.name == "Thumbnail") fields.thumbnail = child.text;
    }

    // The element name chooses the type: the two built-in containers by class name, otherwise the
    // form's factory. With no form, or a name the factory does not create, the element is kept
    // whole as a TKeptElement and written back as it was.
    TVelmContainer* item = nullptr;
    if (element.name == TPubContainer::StaticClassName()) {
      item = new TPubContainer(nullptr);
    } else if (element.name == TLocContainer::StaticClassName()) {
      item = new TLocContainer(nullptr);
    } else if (FForm != nullptr) {
      item = FForm->CreateObject(element.name);
    }
    if (item == nullptr) {
      parent.Add(new TKeptElement(element));
      return;
    }
    // Refusals from here on free the item through its new list.
    parent.Add(item);
    if (!fields.hasName) Fail(element, "<" + element.name + "> has no <Name>");
    const std::string& name = fields.name;
    // A name must work as one path component, so an empty name, ".", "..", and any name containing
    // a slash or backslash are refused.
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos) {
      Fail(element, "item name \"" + name + "\" is not a plain name");
    }
    // An empty result from ResolveProjectPath is treated as a path that leaves the project folder.
    if (!fields.fileName.empty() && ResolveProjectPath(FFrame.ProjectFolder(), fields.fileName).empty()) {
      Fail(element, "FileName \"" + fields.fileName + "\" of item \"" + name + "\" leads outside the project folder");
    }
    item->SetName(name);
    // The parent is set before the children are loaded, so nested items attach to an item that is
    // already linked into the tree.
    item->SetParent(&parent);
    item->SetSource(fields.source);
    item->SetPathText(fields.path);
    item->SetFileName(fields.fileName);
    item->SetPublicPath(fields.publicPath);
    item->SetThumbnail(fields.thumbnail);
    item->SetExtraElements(std::move(fields.extras));
    if (fields.list != nullptr) Items(*fields.list, *item);
  }

  std::string FFileName;
  TPubFrame& FFrame;
  TVelmForm* FForm;
};

// What stands where a file to publish should be, when it is no file.
std::string NoFileBecause(const std::string& path) {
  std::error_code error;
  switch (fs::status(path, error).type()) {
    case fs::file_type::fifo:
      return "is a FIFO, not a file";
    case fs::file_type::socket:
      return "is a socket, not a file";
    case fs::file_type::block:
    case fs::file_type::character:
      return "is a device, not a file";
    case fs::file_type::not_found:
      return "is missing";
    default:
      // When status itself failed, error holds the reason.
      return "is not a file: " + (error ? error.message() : std::string("unknown type"));
  }
}

// Walks the folder recursively, keeps only regular files, and sorts the paths so the result does
// not depend on directory iteration order. The relative path drops the project folder and its
// separator, so /p/www/a.js under /p gives www/a.js. Errors during iteration throw
// filesystem_error.
void CollectFiles(const std::string& folder, const std::string& projectFolder, std::vector<PublishFile>& files) {
  std::vector<fs::path> entries;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) entries.push_back(entry.path());
  }
  std::sort(entries.begin(), entries.end());
  for (const fs::path& path : entries) {
    // One file outside the project folder aborts the whole collection by exception.
    if (!IsInsideFolder(projectFolder, path.string())) {
      throw std::runtime_error("file " + path.string() + " links outside the project folder");
    }
    files.push_back({path.string(), path.string().substr(projectFolder.size() + 1)});
  }
}

// Only TPubContainer items with a FileName contribute. The walk still descends through every
// container child, so published items nested under other kinds are found.
void CollectPublished(const TVelmContainer& item, const std::string& projectFolder, std::vector<PublishFile>& files) {
  if (dynamic_cast<const TPubContainer*>(&item) != nullptr && !item.FileName().empty()) {
    // An empty resolved name is reported as a path that leads outside the project folder.
    std::string path = item.GetFileName();
    if (path.empty()) {
      throw std::runtime_error("FileName \"" + item.FileName() + "\" of item \"" + item.Name() +
                               "\" leads outside the project folder");
    }
    if (DirectoryExists(path)) {
      CollectFiles(path, projectFolder, files);
    } else if (FileExists(path)) {
      files.push_back({path, path.substr(projectFolder.size() + 1)});
    } else {
      throw std::runtime_error("file " + path + " of item \"" + item.Name() + "\" " + NoFileBecause(path));
    }
  }
  for (int i = 0; i < item.Count(); ++i) {
    if (auto* child = dynamic_cast<const TVelmContainer*>(item.At(i))) CollectPublished(*child, projectFolder, files);
  }
}

}  // namespace

// Returns the text of the first <PluginModule> child without building a frame or checking any
// other field.
std::string TPubFrame::ReadPluginModule(const std::string& projectFolder) {
  std::string fileName;
  XmlElement root = ReadDescriptor(projectFolder, fileName);
  for (const XmlElement& child : root.children) {
    if (child.name == "PluginModule") return child.text;
  }
  throw DescriptorError(fileName, root.line, "no <PluginModule>");
}

// The frame stays in a unique_ptr until loading ends, so a DescriptorError from the Loader frees
// it along with everything added so far. Only a fully loaded frame is registered with the form and
// returned.
TPubFrame* TPubFrame::Open(const std::string& projectFolder, TVelmForm* form, TComponent* owner) {
  std::string fileName;
  XmlElement root = ReadDescriptor(projectFolder, fileName);
  std::unique_ptr<TPubFrame> frame(new TPubFrame(owner, projectFolder));
  Loader(fileName, *frame, form).Frame(root);
  // Terminals are attached after loading because they are built from the BuildList entries that
  // the descriptor supplied.
  frame->AttachTerminals();
  if (form != nullptr) form->AddObject(frame.get());
  return frame.release();
}

// The frame's name is the last component of the normalized folder, so /w/site gives site. The
// slash stripping in NormalFolder keeps that component from being empty.
TPubFrame::TPubFrame(TComponent* owner, const std::string& projectFolder)
    : TVelmContainer(owner), FProjectFolder(NormalFolder(projectFolder)) {
  SetName(fs::path(FProjectFolder).filename().string());
}

TPubFrame::~TPubFrame() {
  if (FForm != nullptr) FForm->RemoveObject(this);
}

std::string TPubFrame::DescriptorPath() const { return FProjectFolder + "/" + kDescriptorName; }

std::string TPubFrame::GetFileName() const { return FProjectFolder; }

std::string TPubFrame::GetPath() const { return FProjectFolder + "/"; }

std::string TPubFrame::Serialize() const { return descriptor::Write(*this); }

// Serialization and write failures are stored in FLastError and reported as false, and success
// clears it. The file is touched only after the whole text exists.
bool TPubFrame::Save(TVelmForm*) {
  std::string text;
  try {
    text = Serialize();
  } catch (const std::exception& error) {
    FLastError = DescriptorPath() + ": not saved: " + error.what();
    return false;
  }
  if (!WriteFileAtomically(DescriptorPath(), text)) {
    FLastError = DescriptorPath() + ": cannot be written";
    return false;
  }
  FLastError.clear();
  return true;
}

// Starts from item, or from the whole frame when item is null. Among duplicate relative paths the
// first occurrence is kept, so a file reachable through two items is published once.
std::vector<PublishFile> TPubFrame::PublishedFiles(TVelmContainer* item) const {
  std::vector<PublishFile> files;
  const TVelmContainer& root = item != nullptr ? *item : static_cast<const TVelmContainer&>(*this);
  CollectPublished(root, FProjectFolder, files);
  std::vector<PublishFile> unique;
  std::set<std::string> seen;
  for (PublishFile& file : files) {
    if (seen.insert(file.relativePath).second) unique.push_back(std::move(file));
  }
  return unique;
}

// Checks for a publisher before collecting files, so a missing hook costs no filesystem walk.
// Collection exceptions, including filesystem errors, become FLastError.
bool TPubFrame::Publish(TVelmContainer* item) {
  const Publisher& publisher = hooks::PublisherHook();
  if (!publisher) {
    FLastError = "no publisher";
    return false;
  }
  std::vector<PublishFile> files;
  try {
    files = PublishedFiles(item);
  } catch (const std::exception& error) {
    FLastError = error.what();
    return false;
  }
  PublishResult result = publisher(*this, files);
  FLastError = result.ok ? "" : result.error;
  return result.ok;
}

// Only entries without an object get a terminal, so calling this again adds no duplicates.
void TPubFrame::AttachTerminals() {
  for (int i = 0; i < FBuildList.Count(); ++i) {
    if (FBuildList.Objects(i) == nullptr) FBuildList.SetObject(i, new TTermWin(this, this, FBuildList.Strings(i)));
  }
}

}  // namespace velmkit
