// libFuzzer target for the descriptor reader: any bytes as pwa.pwa are either
// refused with a DescriptorError or give a project whose tree builds and whose
// saved descriptor reads back and saves to the same text. Never a crash,
// however deep or damaged the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "velmkit/pubframe.h"
#include "velmkit/tree.h"

namespace {

const std::string& ProjectFolder() {
  static const std::string folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "velm-descriptor-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
  }();
  return folder;
}

void WriteDescriptor(const char* data, std::size_t size) {
  std::ofstream out(ProjectFolder() + "/" + velmkit::TPubFrame::kDescriptorName, std::ios::binary | std::ios::trunc);
  out.write(data, static_cast<std::streamsize>(size));
  if (!out.flush()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  WriteDescriptor(reinterpret_cast<const char*>(data), size);
  try {
    velmkit::TPubFrame::ReadPluginModule(ProjectFolder());
  } catch (const velmkit::DescriptorError&) {
  }
  velmkit::TComponent owner(nullptr);
  velmkit::TPubFrame* frame = nullptr;
  try {
    frame = velmkit::TPubFrame::Open(ProjectFolder(), nullptr, &owner);
  } catch (const velmkit::DescriptorError&) {
    return 0;
  }
  velmkit::TVelmTreeView view(&owner);
  velmkit::BuildProjectTree(*frame, view);
  const std::string saved = frame->Serialize();
  WriteDescriptor(saved.data(), saved.size());
  velmkit::TComponent again(nullptr);
  if (velmkit::TPubFrame::Open(ProjectFolder(), nullptr, &again)->Serialize() != saved) std::abort();
  return 0;
}
