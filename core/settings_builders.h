#pragma once
// Short spellings for the rows of a module's settings table.
#include <initializer_list>

#include "module_settings.h"

namespace velmcore {

inline OptionControl Label(std::string caption, int top, int left) {
  return {OptionControl::Kind::Label, std::move(caption), top, left, 0, 0, {}};
}

inline OptionControl Edit(std::string keyText, int top, int left, int width, int tag, std::string defaultValue) {
  return {OptionControl::Kind::Edit, std::move(keyText), top, left, width, tag, std::move(defaultValue)};
}

// The menu of the modules that keep one folder per class.
inline std::vector<MenuRow> ClassFolderMenu() {
  return {{"Create &Class", MenuCommand::CreateClass}, {"&Open Class", MenuCommand::OpenClass},
          {"&Remove Class", MenuCommand::RemoveClass}, {"-", MenuCommand::Separator},
          {"&Build All", MenuCommand::BuildAll},       {"-", MenuCommand::Separator},
          {"&Publish All", MenuCommand::PublishAll}};
}

// The menu of the modules that train on text files in one fixed data item.
inline std::vector<MenuRow> DataItemMenu() {
  return {{"&Open Class", MenuCommand::OpenClass},
          {"-", MenuCommand::Separator},
          {"&Build All", MenuCommand::BuildAll},
          {"-", MenuCommand::Separator},
          {"&Publish All", MenuCommand::PublishAll}};
}

// The first row, laid out alike in every module.
inline std::vector<OptionControl> PathRow(const std::string& trainKey, const std::string& trainDefault,
                                          const std::string& secondLabel, const std::string& testKey,
                                          const std::string& testDefault, const std::string& modelDefault) {
  return {Label("Train path:", 4, 5),   Edit(trainKey, 2, 60, 90, 10, trainDefault),
          Label(secondLabel, 4, 157),   Edit(testKey, 2, 210, 90, 11, testDefault),
          Label("Model path:", 4, 305), Edit("model_path = ", 2, 365, 90, 12, modelDefault)};
}

// The options table of rows of controls, joined in order.
inline std::vector<OptionControl> Rows(std::initializer_list<std::vector<OptionControl>> rows) {
  std::vector<OptionControl> joined;
  for (const auto& row : rows) joined.insert(joined.end(), row.begin(), row.end());
  return joined;
}

// The start of the second row in the picture modules: the size pictures are
// trained at and the batch size.
inline std::vector<OptionControl> PictureSizeRow(const std::string& heightDefault, const std::string& widthDefault) {
  return {Label("Train image size:", 25, 5),
          Edit("img_height = ", 22, 88, 50, 13, heightDefault),
          Label("X", 25, 142),
          Edit("img_width = ", 22, 150, 50, 14, widthDefault),
          Label("X", 25, 202),
          Edit("batch_size = ", 22, 210, 20, 15, "1")};
}

// The start of the second row in the sound and text modules: the engine's batch size.
inline std::vector<OptionControl> EngineBatchRow() {
  return {Label("Qnet batch size:", 25, 5), Edit("batch_size = ", 22, 85, 115, 13, "1")};
}

// The network's and the engine's epochs, side by side behind `caption`.
inline std::vector<OptionControl> EpochPairRow(const std::string& caption, int left, const std::string& kerasDefault,
                                               const std::string& qnetDefault) {
  return {Label(caption, 25, left), Edit("keras_epochs = ", 23, 365, 40, 16, kerasDefault), Label("/", 25, 408),
          Edit("qnet_epochs = ", 23, 415, 40, 17, qnetDefault)};
}

// The engine's epochs alone, behind `caption`.
inline std::vector<OptionControl> EngineEpochsRow(const std::string& caption, int left,
                                                  const std::string& qnetDefault) {
  return {Label(caption, 25, left), Edit("qnet_epochs = ", 23, 365, 90, 17, qnetDefault)};
}

inline const char* const kImageFilter = "Image jpg(*.jpg)|*.jpg|All files(*.*)|*.*";
inline const char* const kAudioFilter = "Audio wav(*.wav)|*.wav|All files(*.*)|*.*";

}  // namespace velmcore
