#include "engine/files/OutputFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/files/FileReader.hpp"

namespace hb {
namespace {

std::string ErrnoText(int err) {
  return std::error_code(err, std::generic_category()).message();
}

std::string Cannot(const std::filesystem::path& file, const std::string& why) {
  return "cannot write " + file.string() + ": " + why;
}

}  // namespace

OutputFile::~OutputFile() {
  Abandon();
}

void OutputFile::Abandon() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
}

std::string OutputFile::Check(const std::filesystem::path& file) {
  if (file.empty()) return "no file name given to write";
  if (!file.has_filename()) return Cannot(file, "it names a folder, not a file");
  struct stat st {};
  if (::lstat(file.c_str(), &st) == 0) {
    if (S_ISREG(st.st_mode)) return {};
    return Cannot(file, FileReader::KindOf(st.st_mode));
  }
  if (errno != ENOENT && errno != ENOTDIR) return Cannot(file, ErrnoText(errno));
  // A new file: its folder must already be there.
  const std::filesystem::path dir = file.has_parent_path() ? file.parent_path() : ".";
  if (::stat(dir.c_str(), &st) != 0) {
    if (errno == ENOENT) return Cannot(file, "the folder " + dir.string() + " does not exist");
    return Cannot(file, dir.string() + ": " + ErrnoText(errno));
  }
  if (!S_ISDIR(st.st_mode)) return Cannot(file, dir.string() + " is not a folder");
  return {};
}

bool OutputFile::Begin(const std::filesystem::path& file, std::string& error) {
  Abandon();
  if (error = Check(file); !error.empty()) return false;
  file_ = file;
  std::filesystem::path temp = file;
  temp += ".tmp";
  // A leftover of a crash goes (a link is removed, not followed); the new one must be new.
  struct stat st {};
  if (::lstat(temp.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) ::unlink(temp.c_str());
  fd_ = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd_ < 0) {
    error = Cannot(file, "cannot create " + temp.string() + ": " + ErrnoText(errno));
    return false;
  }
  temp_ = std::move(temp);
  return true;
}

bool OutputFile::Write(std::string_view bytes, std::string& error) {
  if (fd_ < 0) {
    error = Cannot(file_, "the write was not started");
    return false;
  }
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      error = Cannot(file_, ErrnoText(errno));
      Abandon();
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

bool OutputFile::Commit(std::string& error) {
  if (fd_ < 0) {
    error = Cannot(file_, "the write was not started");
    return false;
  }
  // A library may have written the temporary file through a handle of its own: it must have
  // left a regular file there, and syncing any handle of it syncs its bytes.
  struct stat st {};
  if (::lstat(temp_.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    error = Cannot(file_, temp_.string() + " is gone or was replaced");
    Abandon();
    return false;
  }
  const bool synced = ::fsync(fd_) == 0;
  const int syncErr = errno;
  const bool closed = ::close(fd_) == 0;
  fd_ = -1;
  if (!synced || !closed) {
    error = Cannot(file_, ErrnoText(synced ? errno : syncErr));
    Abandon();
    return false;
  }
  // Whatever took the name meanwhile is not replaced unless it is a regular file.
  if (error = Check(file_); !error.empty()) {
    Abandon();
    return false;
  }
  if (::rename(temp_.c_str(), file_.c_str()) != 0) {
    error = Cannot(file_, ErrnoText(errno));
    Abandon();
    return false;
  }
  temp_.clear();
  return true;
}

bool OutputFile::WriteWhole(const std::filesystem::path& file, std::string_view bytes,
                            std::string& error) {
  OutputFile out;
  return out.Begin(file, error) && out.Write(bytes, error) && out.Commit(error);
}

}  // namespace hb
