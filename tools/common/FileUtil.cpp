/*
 * Reads, writes and lists files and checks asset names. writeIfChanged() compares through
 * readText() and hands over to writeBytes() only when needed; both work in binary mode, so the
 * comparison is byte for byte.
 */
#include "FileUtil.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace hb::tools {

std::string FileUtil::readText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void FileUtil::writeBytes(const std::filesystem::path& path, const std::string& bytes) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::filesystem::path tmp = path;
  // Appending to the full name keeps the temporary file in the target's folder, so the rename
  // stays within one directory.
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + tmp.string());
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing here brings buffered write errors to light before the target is replaced; the block
    // then closes the stream ahead of the rename.
    out.flush();
    if (!out) throw std::runtime_error("failed writing " + tmp.string());
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  if (ec) {
    std::filesystem::remove(tmp, ec);
    throw std::runtime_error("cannot replace " + path.string());
  }
}

bool FileUtil::writeIfChanged(const std::filesystem::path& path, const std::string& bytes) {
  std::error_code ec;
  if (std::filesystem::is_regular_file(path, ec)) {
    try {
      if (readText(path) == bytes) return false;
    } catch (const std::runtime_error&) {
      // Unreadable: fall through and overwrite.
    }
  }
  writeBytes(path, bytes);
  return true;
}

std::vector<std::filesystem::path> FileUtil::listFiles(const std::filesystem::path& dir,
                                                       const std::string& ext) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) return files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    std::string name = entry.path().filename().string();
    // The strict size test leaves out a file named exactly like the extension, such as ".json".
    if (name.size() > ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0) {
      files.push_back(entry.path());
    }
  }
  // Directory iteration order is unspecified, so sorting makes the result repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

bool FileUtil::isValidName(const std::string& name) {
  if (name.empty() || name.size() > 128) return false;
  // Plain ASCII ranges do not depend on the locale, and they exclude dots and path separators:
  // "walk_01" passes, "1up" and "Walk" do not.
  if (name[0] < 'a' || name[0] > 'z') return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

}  // namespace hb::tools
