#pragma once
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace hb {

/// Diagnostic log lines: few, free text, one line each. Tests can capture them.
class Log {
 public:
  enum class Level { Info, Warn, Error };
  using Sink = std::function<void(Level, const std::string&)>;

  template <class... A>
  static void Info(const A&... a) {
    Write(Level::Info, Join(a...));
  }
  template <class... A>
  static void Warn(const A&... a) {
    Write(Level::Warn, Join(a...));
  }
  template <class... A>
  static void Error(const A&... a) {
    Write(Level::Error, Join(a...));
  }
  /// Logs a warning only the first time a given key is seen (an unknown name, a missing sprite).
  template <class... A>
  static void WarnOnce(std::string_view key, const A&... a) {
    if (FirstTime(key)) Write(Level::Warn, Join(a...));
  }

  static void Write(Level level, const std::string& line);
  /// Replaces the sink (stderr by default); returns the previous one.
  static Sink SetSink(Sink sink);
  static bool FirstTime(std::string_view key);
  static void ResetOnce();
  static void SetQuiet(bool quiet);

 private:
  template <class... A>
  static std::string Join(const A&... a) {
    std::ostringstream out;
    (out << ... << a);
    return out.str();
  }
};

}  // namespace hb
