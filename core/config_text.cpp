/*
 * Turns the decoded settings file into lines, finds the first line that starts with a key text,
 * and writes all lines back with CR LF in the encoding they came in, so mixed line ends become CR
 * LF on save.
 */
#include "config_text.h"

namespace velmcore {
namespace {

bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 0x20; }

// Lines end at CR, LF or CR LF; a line end after the last line opens no new line.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string current;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(current);
      current.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
        ++i;
      }
    } else {
      current += c;
    }
  }
  if (!current.empty()) {
    lines.push_back(current);
  }
  return lines;
}

bool BelongsTo(const std::string& line, const std::string& keyText) {
  // A line shorter than the key text never belongs to it; an empty key text belongs to the first
  // line.
  return line.compare(0, keyText.size(), keyText) == 0;
}

}  // namespace

std::string TrimBlanksAndControls(const std::string& text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && IsBlankOrControl(text[begin])) {
    ++begin;
  }
  // The second loop stops at begin, so a text of only blanks gives "".
  while (end > begin && IsBlankOrControl(text[end - 1])) {
    --end;
  }
  return text.substr(begin, end - begin);
}

ConfigText ConfigText::FromBytes(const std::string& bytes, const std::string& fileName) {
  DecodedText decoded = DecodeText(bytes, fileName);
  ConfigText config;
  config.encoding_ = decoded.encoding;
  config.lines_ = SplitLines(decoded.text);
  return config;
}

std::string ConfigText::ToBytes() const {
  std::string text;
  for (const std::string& line : lines_) {
    text += line;
    text += "\r\n";
  }
  return EncodeText(text, encoding_);
}

size_t ConfigText::FindLine(const std::string& keyText) const {
  size_t index = 0;
  while (index < lines_.size() && !BelongsTo(lines_[index], keyText)) {
    ++index;
  }
  return index;
}

std::string ConfigText::Value(const std::string& keyText) const {
  const size_t index = FindLine(keyText);
  // For key text "epochs = " and line "epochs = 20 \t", the value is "20".
  return index < lines_.size() ? TrimBlanksAndControls(lines_[index].substr(keyText.size())) : std::string();
}

void ConfigText::SetValue(const std::string& keyText, const std::string& value) {
  const size_t index = FindLine(keyText);
  if (index < lines_.size()) {
    // Only the first matching line changes; the value is stored untrimmed.
    lines_[index] = keyText + value;
  } else {
    lines_.push_back(keyText + value);
  }
}

}  // namespace velmcore
