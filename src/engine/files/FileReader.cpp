/*
 * Loads a whole regular file into memory through POSIX calls, or gives a one-line reason why not.
 * A path is judged with stat before it is opened, and Read judges the open descriptor once more
 * before using its size. A Result starts out as Error, so only success and a missing file set
 * another status.
 */
#include "engine/files/FileReader.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace hb {
namespace {

std::string Cannot(const std::filesystem::path& file, const std::string& why) {
  return "cannot read " + file.string() + ": " + why;
}

std::string ErrnoText(int err) {
  return std::error_code(err, std::generic_category()).message();
}

// Leaves status alone, so the caller sets Missing beforehand where it applies. The full message is
// built first because why is moved from afterwards.
void Fail(FileReader::Result& r, const std::filesystem::path& file, std::string why) {
  r.error = Cannot(file, why);
  r.why = std::move(why);
}

// Closes the descriptor on every return path of Read; it cannot be copied, so no descriptor is
// closed twice.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

// Meant for modes that already failed S_ISREG, as a regular file would fall through to the last
// text. The link case needs a mode from lstat, as in OutputFile::Check, since stat follows links.
std::string FileReader::KindOf(unsigned mode) {
  if (S_ISDIR(mode)) return "it is a folder, not a file";
  if (S_ISFIFO(mode)) return "it is a FIFO, not a regular file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a regular file";
  if (S_ISSOCK(mode)) return "it is a socket, not a regular file";
  if (S_ISLNK(mode)) return "it is a symbolic link, not a regular file";
  return "it is not a regular file";
}

std::string FileReader::CheckRegular(const std::filesystem::path& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return Cannot(file, ErrnoText(errno));
  if (!S_ISREG(st.st_mode)) return Cannot(file, KindOf(st.st_mode));
  return {};
}

FileReader::Result FileReader::Read(const std::filesystem::path& file, std::size_t maxBytes) {
  Result r;
  // Looked at before it is opened: opening a FIFO waits for a writer, and opening a device can
  // do things of its own.
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) {
    r.status = errno == ENOENT ? Status::Missing : Status::Error;
    Fail(r, file, ErrnoText(errno));
    return r;
  }
  if (!S_ISREG(st.st_mode)) {
    Fail(r, file, KindOf(st.st_mode));
    return r;
  }
  // Opened without waiting and looked at again, since the name may have changed meanwhile.
  Fd fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.Get() < 0) {
    r.status = errno == ENOENT ? Status::Missing : Status::Error;
    Fail(r, file, ErrnoText(errno));
    return r;
  }
  if (::fstat(fd.Get(), &st) != 0) {
    Fail(r, file, ErrnoText(errno));
    return r;
  }
  if (!S_ISREG(st.st_mode)) {
    Fail(r, file, KindOf(st.st_mode));
    return r;
  }
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    Fail(r, file,
         "it is " + std::to_string(st.st_size) + " bytes, over the limit of " +
             std::to_string(maxBytes));
    return r;
  }
  // One byte past the size, so a file that grew since fstat is still caught at the limit.
  r.text.resize(static_cast<std::size_t>(st.st_size) + 1);
  std::size_t got = 0;
  // For a size of 10 the buffer has 11 bytes: once 10 are in, the next read returns 0 and ends the
  // loop. If the file grew and fills all 11, the buffer doubles to 22, but never beyond maxBytes +
  // 1, the extra byte being what proves the limit was passed.
  for (;;) {
    if (got == r.text.size()) {
      if (r.text.size() > maxBytes) {
        r.text.clear();
        Fail(r, file, "it is over the limit of " + std::to_string(maxBytes) + " bytes");
        return r;
      }
      r.text.resize(std::min(maxBytes + 1, r.text.size() * 2));
    }
    const ssize_t n = ::read(fd.Get(), r.text.data() + got, r.text.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      r.text.clear();
      Fail(r, file, ErrnoText(errno));
      return r;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  r.text.resize(got);
  r.status = Status::Ok;
  return r;
}

// On failure text keeps its old value, and on success error does.
bool FileReader::Read(const std::filesystem::path& file, std::string& text, std::string& error) {
  Result r = Read(file);
  if (r.status != Status::Ok) {
    error = std::move(r.error);
    return false;
  }
  text = std::move(r.text);
  return true;
}

}  // namespace hb
