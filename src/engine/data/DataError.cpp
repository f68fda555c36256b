/*
 * Builds the exception for a bad data file: Format joins the parts into the one line that what()
 * returns, and the constructor keeps each part for the accessors.
 */
#include "engine/data/DataError.hpp"

namespace hb {

// The base class is initialised first, so Format reads the arguments before the moves empty them.
DataError::DataError(std::string file, std::string object, std::string component, std::string field,
                     std::string problem)
    : std::runtime_error(Format(file, object, component, field, problem)),
      file_(std::move(file)),
      object_(std::move(object)),
      component_(std::move(component)),
      field_(std::move(field)),
      problem_(std::move(problem)) {}

std::string DataError::Format(const std::string& file, const std::string& object,
                              const std::string& component, const std::string& field,
                              const std::string& problem) {
  std::string out = file.empty() ? std::string("<data>") : file;
  out += ":";
  if (!object.empty()) out += " object \"" + object + "\"";
  if (!component.empty())
    out += (object.empty() ? " " : ", ") + std::string("component \"") + component + "\"";
  if (!field.empty())
    out +=
        (object.empty() && component.empty() ? " " : ", ") + std::string("field \"") + field + "\"";
  // Empty parts leave no trace: file a.json, object Door and problem bad give `a.json: object
  // "Door": bad`.
  out += (object.empty() && component.empty() && field.empty() ? " " : ": ") + problem;
  return out;
}

}  // namespace hb
