#include "engine/store/StoreFolder.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include "engine/files/FileReader.hpp"

namespace hb {
namespace {

namespace fs = std::filesystem;

/// Set-aside copies of one file kept at most; older ones go, so a damaged file can always be
/// set aside however many came before it.
constexpr int kKeptSetAside = 10;

std::string ErrnoText(int err) {
  return std::error_code(err, std::generic_category()).message();
}

std::string Failed(const char* what, const fs::path& path, int err) {
  return std::string(what) + " " + path.string() + ": " + ErrnoText(err);
}

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
  fs::path out = path;
  out += std::string(suffix);
  return out;
}

/// Closes on every path out, keeping errno of the failure that mattered.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) {
      const int saved = errno;
      ::close(fd_);
      errno = saved;
    }
  }
  int Get() const { return fd_; }
  /// Closes now and reports failure, since a failed close can mean lost data.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

using ReadResult = FileReader::Result;

/// The whole file, refusing what is not a regular file (a FIFO is never waited on) and anything
/// over the size cap.
ReadResult ReadWhole(const fs::path& path) {
  return FileReader::Read(path, StoreFile::kMaxFileBytes);
}

/// Writes text to path and makes it durable (fsync) before returning ""; else the error text.
/// Plain write(2) with no stdio buffer, so fsync sees every byte.
std::string WriteDurably(const fs::path& path, std::string_view text) {
  Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (fd.Get() < 0) return Failed("cannot create", path, errno);
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd.Get(), text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Failed("cannot write", path, errno);
    }
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd.Get()) != 0) return Failed("cannot sync", path, errno);
  if (!fd.Close()) return Failed("cannot close", path, errno);
  return {};
}

/// Makes renames inside dir durable. File systems that cannot sync a folder say EINVAL; there is
/// nothing more to do on those.
std::string SyncDir(const fs::path& dir) {
  Fd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Get() < 0) return Failed("cannot open folder", dir, errno);
  if (::fsync(fd.Get()) != 0 && errno != EINVAL) return Failed("cannot sync folder", dir, errno);
  return {};
}

/// The numbers n of the path.bad-<n> files beside path, lowest first.
std::vector<long> SetAsideNumbers(const fs::path& path) {
  std::vector<long> out;
  const std::string prefix = path.filename().string() + ".bad-";
  std::error_code ec;
  for (fs::directory_iterator it(path.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(prefix) || name.size() == prefix.size() ||
        name.size() > prefix.size() + 9)
      continue;
    const std::string digits = name.substr(prefix.size());
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits[0] == '0') continue;
    out.push_back(std::stol(digits));
  }
  std::sort(out.begin(), out.end());
  return out;
}

/// Renames path to path.bad-<n>, n one past the highest there, and removes the oldest copies
/// past the last ten. A hard link claims the name atomically, so an earlier set-aside file is
/// never replaced; where links are not possible (a folder, a file system without them) it checks
/// the name is free and renames.
bool SetAside(const fs::path& path, fs::path& target, std::string& error) {
  std::vector<long> taken = SetAsideNumbers(path);
  long n = taken.empty() ? 1 : taken.back() + 1;
  bool moved = false;
  for (int tries = 0; tries < 1000 && !moved; ++tries, ++n) {
    target = WithSuffix(path, ".bad-" + std::to_string(n));
    if (::link(path.c_str(), target.c_str()) == 0) {
      if (::unlink(path.c_str()) != 0) {
        error = Failed("cannot remove", path, errno);
        return false;
      }
      moved = true;
      break;
    }
    if (errno == EEXIST) continue;
    struct stat st {};
    if (::lstat(target.c_str(), &st) == 0) continue;
    if (::rename(path.c_str(), target.c_str()) != 0) {
      error = Failed("cannot rename", path, errno);
      return false;
    }
    moved = true;
    break;
  }
  if (!moved) {
    error = "no free set-aside name for " + path.string();
    return false;
  }
  // The oldest copies beyond the last ten go (folders set aside included).
  taken = SetAsideNumbers(path);
  for (size_t i = 0; i + kKeptSetAside < taken.size(); ++i) {
    std::error_code ec;
    fs::remove_all(WithSuffix(path, ".bad-" + std::to_string(taken[i])), ec);
  }
  return true;
}

/// Why a file that was read cannot be used, or "" if it parses.
std::string Problem(const ReadResult& read, StoreMap* entries) {
  if (read.status != FileReader::Status::Ok) return read.error;
  StoreFile::ParseResult parsed = StoreFile::Parse(read.text);
  if (!parsed.ok) return parsed.error;
  if (entries) *entries = std::move(parsed.entries);
  return {};
}

/// "store.txt is damaged (...); moved it to ..." and records the move in the report.
std::string SetAsideMessage(const fs::path& path, const std::string& problem,
                            std::vector<fs::path>* setAside) {
  std::string message = path.filename().string() + " is unusable (" + problem + ")";
  fs::path target;
  std::string error;
  if (SetAside(path, target, error)) {
    if (setAside) setAside->push_back(target);
    return message + "; moved it to " + target.filename().string();
  }
  return message + "; could not move it aside: " + error;
}

}  // namespace

std::string StoreFolder::CheckNames(const FileNames& names) {
  for (const std::string* name : {&names.main, &names.backup}) {
    if (name->empty() || *name == "." || *name == ".." ||
        name->find_first_of(std::string_view("/\0", 2)) != std::string::npos) {
      return "'" + *name + "' is not a plain file name";
    }
  }
  if (names.main == names.backup)
    return "the main file and the backup are both '" + names.main + "'";
  // Each file is written through "<name>.tmp" first, so neither name may be the other's temp.
  if (names.backup == names.main + ".tmp" || names.main == names.backup + ".tmp") {
    return "'" + names.main + "' and '" + names.backup + "' collide through their temp files";
  }
  return {};
}

StoreFolder::StoreFolder(std::filesystem::path dir) : StoreFolder(std::move(dir), DefaultNames()) {}

StoreFolder::StoreFolder(std::filesystem::path dir, FileNames names) : dir_(std::move(dir)) {
  if (std::string problem = CheckNames(names); !problem.empty()) {
    throw std::invalid_argument("store file names: " + problem);
  }
  main_ = dir_ / names.main;
  backup_ = dir_ / names.backup;
}

StoreFolder::LoadResult StoreFolder::Load() const {
  LoadResult result;
  StoreLoadReport& report = result.report;
  report.source = StoreLoadReport::Source::Defaults;
  std::error_code ec;
  fs::create_directories(dir_, ec);
  if (ec) report.messages.push_back("cannot create folder " + dir_.string() + ": " + ec.message());

  bool mainMissing = false, anyDamaged = false;
  const std::pair<const fs::path*, StoreLoadReport::Source> candidates[] = {
      {&main_, StoreLoadReport::Source::Main}, {&backup_, StoreLoadReport::Source::Backup}};
  for (const auto& [path, source] : candidates) {
    const ReadResult read = ReadWhole(*path);
    if (read.status == FileReader::Status::Missing) {
      if (source == StoreLoadReport::Source::Main) mainMissing = true;
      continue;
    }
    const std::string problem = Problem(read, &result.entries);
    if (problem.empty()) {
      report.source = source;
      if (source == StoreLoadReport::Source::Backup) {
        std::string message = mainMissing ? main_.filename().string() + " is missing; " : "";
        report.messages.push_back(message + "loaded the backup " + backup_.filename().string());
      }
      return result;
    }
    anyDamaged = true;
    report.messages.push_back(SetAsideMessage(*path, problem, &report.setAside));
  }
  result.entries.clear();
  if (anyDamaged) report.messages.push_back("no usable store file: starting from defaults");
  return result;
}

std::string StoreFolder::RefreshBackup(std::string_view mainText) const {
  const fs::path temp = WithSuffix(backup_, ".tmp");
  ::unlink(temp.c_str());  // a leftover from a crash; a missing file is the usual case
  if (::link(main_.c_str(), temp.c_str()) != 0) {
    // No hard links here (or some other refusal): copy the bytes instead.
    if (std::string error = WriteDurably(temp, mainText); !error.empty()) {
      ::unlink(temp.c_str());
      return error;
    }
  }
  if (::rename(temp.c_str(), backup_.c_str()) != 0) {
    const std::string error = Failed("cannot rename", temp, errno);
    ::unlink(temp.c_str());
    return error;
  }
  return {};
}

StoreFolder::WriteResult StoreFolder::Write(std::string_view text) const {
  WriteResult result;
  std::error_code ec;
  if (!fs::is_directory(dir_, ec)) {
    fs::create_directories(dir_, ec);
    if (ec) {
      result.error = "cannot create folder " + dir_.string() + ": " + ec.message();
      return result;
    }
  }

  // 1. The new content goes to a temp file next to the main file, synced to the disk.
  const fs::path temp = WithSuffix(main_, ".tmp");
  if (std::string error = WriteDurably(temp, text); !error.empty()) {
    ::unlink(temp.c_str());
    result.error = error;
    return result;
  }

  // 2. The current main file becomes the backup, but only if it still reads back whole: a main
  //    file damaged since it was written must not push out a good backup. Until the rename in
  //    step 3 the main file itself is still complete, so there is always one good copy.
  const ReadResult current = ReadWhole(main_);
  if (current.status != FileReader::Status::Missing) {
    if (const std::string problem = Problem(current, nullptr); problem.empty()) {
      if (std::string error = RefreshBackup(current.text); !error.empty()) {
        result.warnings.push_back("could not refresh the backup (" + error +
                                  "); the older backup stays");
      }
    } else {
      result.warnings.push_back(SetAsideMessage(main_, problem, nullptr) +
                                "; the backup was left as it was");
    }
  }

  // 3. The temp file atomically takes the main file's place, then the folder is synced so the
  //    rename itself survives a power cut.
  if (::rename(temp.c_str(), main_.c_str()) != 0) {
    result.error = Failed("cannot rename", temp, errno);
    ::unlink(temp.c_str());
    return result;
  }
  if (std::string error = SyncDir(dir_); !error.empty()) {
    result.error = error;
    return result;
  }
  result.ok = true;
  return result;
}

}  // namespace hb
