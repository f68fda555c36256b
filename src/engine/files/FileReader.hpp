#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace hb {

/// Reads a whole file the one way every file of the game is read: whatever is not a regular file
/// (a folder, a FIFO, a device) is refused without being waited on, and every failure becomes one
/// line that names the file. Standard library and POSIX only, so the store can use it too.
class FileReader {
 public:
  /// Larger files are refused before they are read.
  static constexpr std::size_t kDefaultMaxBytes = std::size_t{256} << 20;

  enum class Status { Ok, Missing, Error };
  struct Result {
    Status status = Status::Error;
    std::string text;   ///< the bytes, when Ok
    std::string error;  ///< "cannot read FILE: it is a folder, not a file", when not Ok
    std::string why;    ///< the same without the file: "it is a folder, not a file"
  };

  /// The whole file, or why not (a missing file is Missing, with its message too).
  static Result Read(const std::filesystem::path& file, std::size_t maxBytes = kDefaultMaxBytes);
  /// The same as text or error, a missing file being an error like any other.
  static bool Read(const std::filesystem::path& file, std::string& text, std::string& error);
  /// Whether file is a regular file that could be opened without waiting ("" when it is),
  /// for libraries that open files themselves.
  static std::string CheckRegular(const std::filesystem::path& file);
  /// What a file of this st_mode that is not a regular one is, in words ("it is a folder...").
  static std::string KindOf(unsigned mode);
};

}  // namespace hb
