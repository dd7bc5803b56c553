/*
 * Serializes a TPubFrame and its item tree into the descriptor's XML text. Write emits the
 * declaration line itself and drives a Writer, which appends tab-indented, CRLF-separated lines to
 * one buffer: frame fields first, then kept extra elements, then the item list. List recurses
 * through Item for container entries and through Element for kept raw elements, so indentation
 * follows the tree. Element text passes through Escape, which keeps the output US-ASCII. Text that
 * cannot be carried, or a tree that is too deep, raises std::runtime_error instead of yielding a
 * partial result.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "descriptor.h"
#include "velmcommon/utf8.h"
#include "velmkit/pubframe.h"

namespace velmkit::descriptor {
namespace {

// Line puts this before every line except the first, and Write puts it after the declaration, so
// the finished text has no trailing line break.
const char* const kLineEnd = "\r\n";

// The code point at `at`, advancing past it; throws for text that is not
// valid UTF-8, which no character reference could carry.
char32_t DecodeUtf8(const std::string& text, size_t& at) {
  const auto decoded = velmcommon::DecodeUtf8At(text, at);
  if (!decoded) throw std::runtime_error("text \"" + text + "\" is not valid UTF-8");
  at += decoded->length;
  return decoded->code;
}

// Element text in US-ASCII: markup characters escaped, line breaks and
// everything beyond ASCII as character references so they read back the same.
std::string Escape(const std::string& text) {
  std::string out;
  size_t at = 0;
  while (at < text.size()) {
    auto c = static_cast<unsigned char>(text[at]);
    // A lead byte of a multibyte sequence turns the whole code point into one decimal reference,
    // so é (bytes C3 A9) becomes &#233;. DecodeUtf8 has already moved `at` past both bytes, which
    // is why the loop continues without the increment below.
    if (c >= 0x80) {
      out += "&#" + std::to_string(static_cast<unsigned long>(DecodeUtf8(text, at))) + ";";
      continue;
    }
    ++at;
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      // Literal CR and LF in element text are subject to XML line-end handling on reading, and
      // character references are not.
      case '\r':
        out += "&#13;";
        break;
      case '\n':
        out += "&#10;";
        break;
      // Tab is the only control character that is copied literally.
      case '\t':
        out += '\t';
        break;
      default:
        // Other controls below 0x20, and DEL (0x7F), abort the whole write, and the message quotes
        // the offending text.
        if (c < 0x20 || c == 0x7F) {
          throw std::runtime_error("text \"" + text + "\" holds a control character that XML cannot carry");
        }
        out += static_cast<char>(c);
    }
  }
  return out;
}

// Collects the output in FText. Each public call adds whole lines at the depth it is given, and
// callers must pass matching depths to Open and Close themselves.
class Writer {
 public:
  void Value(int depth, const std::string& name, const std::string& text) {
    Line(depth, "<" + name + ">" + Escape(text) + "</" + name + ">");
  }
  void Open(int depth, const std::string& name) { Line(depth, "<" + name + ">"); }
  void Close(int depth, const std::string& name) { Line(depth, "</" + name + ">"); }

  // An element with children is written as an open tag, its children one level deeper, and a close
  // tag. A leaf is written as a single line, so the text of an element that has children is not
  // written.
  void Element(int depth, const XmlElement& element) {
    if (element.children.empty()) {
      Value(depth, element.name, element.text);
      return;
    }
    Open(depth, element.name);
    for (const XmlElement& child : element.children) Element(depth + 1, child);
    Close(depth, element.name);
  }

  // An empty list is written as <list></list> on one line.
  void List(int depth, const TVelmList& list) {
    if (list.Count() == 0) {
      Value(depth, "list", "");
      return;
    }
    Open(depth, "list");
    for (int i = 0; i < list.Count(); ++i) {
      // Entries that are neither containers nor kept elements are skipped without notice.
      if (auto* item = dynamic_cast<const TVelmContainer*>(list.At(i))) {
        Item(depth + 1, *item);
      } else if (auto* kept = dynamic_cast<const TKeptElement*>(list.At(i))) {
        Element(depth + 1, kept->Element());
      }
    }
    Close(depth, "list");
  }

  // The tag is the item's class name, which the Loader matches to pick the type it creates.
  // Optional fields are written only when they are set, and the child list only when the item
  // holds entries.
  void Item(int depth, const TVelmContainer& item) {
    const std::string name = item.ClassName();
    Open(depth, name);
    Value(depth + 1, "Name", item.Name());
    Value(depth + 1, "Source", item.Source());
    Value(depth + 1, "Path", item.PathText());
    Value(depth + 1, "FileName", item.FileName());
    if (item.PublicPath()) Value(depth + 1, "PublicPath", *item.PublicPath());
    if (item.Thumbnail()) Value(depth + 1, "Thumbnail", *item.Thumbnail());
    for (const XmlElement& extra : item.ExtraElements()) Element(depth + 1, extra);
    if (item.Count() > 0) List(depth + 1, item);
    Close(depth, name);
  }

  std::string Text() const { return FText; }

 private:
  // Every emitted line passes through here, so one depth check covers frame fields, items and kept
  // elements alike.
  void Line(int depth, const std::string& text) {
    // What is written must read back: the root is depth 0 here.
    if (depth >= TPubFrame::kMaxDepth) {
      throw std::runtime_error("items nested more than " + std::to_string(TPubFrame::kMaxDepth) +
                               " levels deep cannot be saved");
    }
    if (!FText.empty()) FText += kLineEnd;
    FText.append(static_cast<size_t>(depth), '\t');
    FText += text;
  }
  std::string FText;
};

}  // namespace

// The whole text is built before anything is returned, so an exception from Escape or Line leaves
// no partial output. TPubFrame::Save turns that exception into an error message.
std::string Write(const TPubFrame& frame) {
  Writer writer;
  // The declaration stays outside the Writer, so it is neither indented nor counted as a depth-0
  // line.
  std::string text = "<?xml version=\"1.0\" encoding=\"US-ASCII\"?>";
  writer.Open(0, "TPwaFrame");
  writer.Value(1, "PluginModule", frame.PluginModule());
  writer.Value(1, "PluginProduct", frame.PluginProduct());
  writer.Value(1, "Source", frame.Source());
  // The three string lists are stored as their quoted text, which the Loader reads back through
  // SetQuotedText.
  writer.Value(1, "BuildList", frame.BuildList()->QuotedText());
  writer.Value(1, "EditList", frame.EditList()->QuotedText());
  writer.Value(1, "PublicList", frame.PublicList()->QuotedText());
  // An empty PublicUrl is not written at all.
  if (!frame.PublicUrl().empty()) writer.Value(1, "PublicUrl", frame.PublicUrl());
  for (const XmlElement& extra : frame.ExtraElements()) writer.Element(1, extra);
  writer.List(1, frame);
  writer.Close(0, "TPwaFrame");
  return text + kLineEnd + writer.Text();
}

}  // namespace velmkit::descriptor
