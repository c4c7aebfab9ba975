#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/data/DataLibrary.h"
#include "engine/data/FieldContext.h"
#include "engine/data/JsonFieldReader.h"

namespace testsupport {

// Reads authored fields (JSON text) into an object as the data library
// does, assets resolved from the current library, then runs its OnFieldsSet
// (if it has one);
// returns the problems reported.
class FieldReading : public engine::FieldReadContext {
 public:
  FieldReading() : engine::FieldReadContext(&errors_) {}

  template <class T>
  std::vector<std::string> Read(T& object, const std::string& fieldsJson) {
    errors_.clear();
    const nlohmann::json fields = nlohmann::json::parse(fieldsJson, nullptr, true, true);
    engine::ReadFieldsWith([&object](engine::FieldVisitor& v) { object.Fields(v); }, fields, *this);
    if constexpr (requires { object.OnFieldsSet(*this); }) object.OnFieldsSet(*this);
    return errors_;
  }

  // What the last reading (and any check run on this context since) reported.
  const std::vector<std::string>& Errors() const { return errors_; }

  engine::Object* FindLocal(std::string_view) override { return nullptr; }
  engine::Asset* FindAsset(std::string_view name) override {
    return engine::DataLibrary::Current().FindAsset(name);
  }
  engine::Template* FindTemplate(std::string_view) override { return nullptr; }

 private:
  std::vector<std::string> errors_;
};

}  // namespace testsupport
