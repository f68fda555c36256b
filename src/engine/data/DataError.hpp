#pragma once
#include <stdexcept>
#include <string>

namespace hb {

/// A bad data file: names the file, the object, the component and the field, what was expected
/// and what was found. Loaders catch it, log its one line, and stop only what the data feeds.
class DataError : public std::runtime_error {
 public:
  DataError(std::string file, std::string object, std::string component, std::string field,
            std::string problem);
  const std::string& File() const { return file_; }
  const std::string& ObjectPath() const { return object_; }
  const std::string& ComponentName() const { return component_; }
  const std::string& FieldName() const { return field_; }
  const std::string& Problem() const { return problem_; }

 private:
  static std::string Format(const std::string& file, const std::string& object,
                            const std::string& component, const std::string& field,
                            const std::string& problem);
  std::string file_, object_, component_, field_, problem_;
};

}  // namespace hb
