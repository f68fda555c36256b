#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace hb {

/// A file the game writes whole from the command line (a screenshot, a state dump, a recording):
/// only a regular file or a new name in a folder that exists is written, never a folder, device,
/// FIFO or symbolic link, and never a folder made on the way. The bytes go to a temporary file
/// beside it, which is renamed into place only once complete, so a failed or cut-short write
/// leaves the old file as it was. Errors name the file.
class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  /// Removes the temporary file of a write that was not committed.
  ~OutputFile();

  /// Why file cannot be written ("" when it can): "cannot write F: the folder D does not exist".
  static std::string Check(const std::filesystem::path& file);
  /// Checks file and writes bytes to it as a whole.
  static bool WriteWhole(const std::filesystem::path& file, std::string_view bytes,
                         std::string& error);

  /// Checks file and creates its temporary file; false with the reason.
  bool Begin(const std::filesystem::path& file, std::string& error);
  /// The temporary file, for a library that writes the file itself (then Commit).
  const std::filesystem::path& TempPath() const { return temp_; }
  /// Appends bytes to the temporary file.
  bool Write(std::string_view bytes, std::string& error);
  /// Makes the temporary file durable and renames it over the target, checked once more.
  bool Commit(std::string& error);

 private:
  void Abandon();
  std::filesystem::path file_, temp_;
  int fd_ = -1;
};

}  // namespace hb
