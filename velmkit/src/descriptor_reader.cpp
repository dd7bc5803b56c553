/*
 * Turns the bytes of a project descriptor into an XmlElement tree and refuses anything the writer
 * could not store again. Parse checks the raw bytes, lets pugixml parse them, measures the nesting
 * without recursion, and only then lets Convert recurse to copy names, text and children. One
 * LineMap built from the bytes turns offsets into the line numbers every DescriptorError carries.
 * Each check throws, so a caller gets the whole tree or nothing.
 */
#include <algorithm>
#include <cstdio>
#include <pugixml.hpp>
#include <vector>

#include "descriptor.h"
#include "velmcommon/utf8.h"
#include "velmkit/pubframe.h"

namespace velmkit::descriptor {
namespace {

// Keeps the offset of each '\n'; a line's number is one plus the count of newlines before the
// offset.
class LineMap {
 public:
  explicit LineMap(const std::string& bytes) {
    for (size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\n') FLineEnds.push_back(static_cast<ptrdiff_t>(i));
    }
  }
  int LineOf(ptrdiff_t offset) const {
    auto it = std::lower_bound(FLineEnds.begin(), FLineEnds.end(), offset);
    return static_cast<int>(it - FLineEnds.begin()) + 1;
  }

 private:
  std::vector<ptrdiff_t> FLineEnds;
};

// Checks the raw bytes only; character references to non-ASCII characters pass here and are
// checked after decoding by IsStorableText.
void RequireAscii(const std::string& fileName, const std::string& bytes, const LineMap& lines) {
  for (size_t i = 0; i < bytes.size(); ++i) {
    auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte >= 0x80 || byte == 0) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "0x%02X", byte);
      throw DescriptorError(fileName, lines.LineOf(static_cast<ptrdiff_t>(i)),
                            std::string("byte ") + hex + " is not US-ASCII text");
    }
  }
}

// Text the writer can store again: valid UTF-8 without control characters
// other than tab and line breaks. Character references can name anything, so
// this is checked after they are decoded; an opened project can then always
// be saved.
bool IsStorableText(const std::string& text) {
  return velmcommon::IsValidUtf8(text) && std::none_of(text.begin(), text.end(), [](char c) {
           const auto byte = static_cast<unsigned char>(c);
           return (byte < 0x20 && c != '\t' && c != '\r' && c != '\n') || byte == 0x7F;
         });
}

// Recursion is bounded because Parse has run RequireDepthWithinLimit first; text split over
// several pcdata or cdata nodes, for example around a comment, is joined.
XmlElement Convert(const std::string& fileName, const pugi::xml_node& node, const LineMap& lines) {
  XmlElement element;
  element.name = node.name();
  element.line = lines.LineOf(node.offset_debug());
  if (node.first_attribute()) {
    throw DescriptorError(fileName, element.line,
                          "element <" + element.name + "> has attribute \"" + node.first_attribute().name() +
                              "\"; values belong in elements");
  }
  for (pugi::xml_node child : node.children()) {
    switch (child.type()) {
      case pugi::node_element:
        element.children.push_back(Convert(fileName, child, lines));
        break;
      case pugi::node_pcdata:
      case pugi::node_cdata:
        element.text += child.value();
        break;
      default:
        break;  // comments and processing instructions carry nothing
    }
  }
  // Whitespace beside child elements is allowed; any other text there is refused, and the
  // whitespace is then dropped.
  if (!element.children.empty() && element.text.find_first_not_of(" \t\r\n") != std::string::npos) {
    throw DescriptorError(fileName, element.line, "element <" + element.name + "> mixes text and elements");
  }
  if (!element.children.empty()) element.text.clear();
  if (!IsStorableText(element.text)) {
    throw DescriptorError(fileName, element.line,
                          "element <" + element.name + "> holds a control character or a character reference to " +
                              "something that is not a character");
  }
  return element;
}

// Walks without recursion, so that the depth is known before anything
// recurses over the elements.
void RequireDepthWithinLimit(const std::string& fileName, const pugi::xml_node& root, const LineMap& lines) {
  // Depth counts the root as 1, as kMaxDepth does; the walk goes down to a first child, otherwise
  // climbs until a sibling exists.
  int depth = 1;
  pugi::xml_node node = root;
  while (true) {
    if (pugi::xml_node child = node.first_child()) {
      node = child;
      ++depth;
    } else {
      while (node != root && !node.next_sibling()) {
        node = node.parent();
        --depth;
      }
      if (node == root) return;
      node = node.next_sibling();
    }
    // Only element nodes are held to the limit, so text inside an element at the deepest allowed
    // level passes.
    if (node.type() == pugi::node_element && depth > TPubFrame::kMaxDepth) {
      throw DescriptorError(
          fileName, lines.LineOf(node.offset_debug()),
          "elements nested more than " + std::to_string(TPubFrame::kMaxDepth) + " levels deep; the file is damaged");
    }
  }
}

}  // namespace

XmlElement Parse(const std::string& fileName, const std::string& bytes) {
  LineMap lines(bytes);
  RequireAscii(fileName, bytes, lines);
  pugi::xml_document document;
  // parse_ws_pcdata_single keeps a value made only of whitespace when it is an element's sole
  // content, so such a value is read back as written.
  pugi::xml_parse_result result = document.load_buffer(
      bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single,
      pugi::encoding_utf8);
  if (!result) {
    throw DescriptorError(fileName, lines.LineOf(result.offset), std::string("malformed XML: ") + result.description());
  }
  pugi::xml_node root = document.document_element();
  // Happens when the text holds no element at all, for example only a declaration.
  if (!root) throw DescriptorError(fileName, 1, "no root element");
  RequireDepthWithinLimit(fileName, root, lines);
  return Convert(fileName, root, lines);
}

}  // namespace velmkit::descriptor
