/*
 * Runs a settings type's field bindings over a JSON document and collects what goes wrong. Load
 * parses the file and hands the document to Read, which visits the fields through a context that
 * refuses references. Success is judged by whether the error list grew, so a caller may pass a
 * list that already holds messages from other files.
 */
#include "engine/data/SettingsFile.h"

#include <nlohmann/json.hpp>

#include "engine/data/FieldContext.h"
#include "engine/data/JsonFieldReader.h"
#include "engine/data/JsonFile.h"

namespace engine::settings_detail {
namespace {

// A settings file holds values only: it names no objects, assets or templates.
class SettingsReadContext : public FieldReadContext {
 public:
  using FieldReadContext::FieldReadContext;
  Object* FindLocal(std::string_view) override { return Refuse(); }
  Asset* FindAsset(std::string_view) override { return Refuse(); }
  Template* FindTemplate(std::string_view) override { return Refuse(); }

 private:
  // Returning nullptr_t lets one function serve all three pointer types above.
  std::nullptr_t Refuse() {
    Error("a settings file cannot refer to objects, assets or templates");
    return nullptr;
  }
};

}  // namespace

bool Read(const nlohmann::json& doc, std::string_view where, const BindFn& bind,
          const CheckFn& check, std::vector<std::string>& errors) {
  const size_t before = errors.size();
  SettingsReadContext ctx(&errors);
  ctx.SetWhere(std::string(where));
  ReadFieldsWith(bind, doc, ctx);
  // The check compares members with each other, so it must not see half-read ones.
  if (errors.size() == before) check(ctx);
  return errors.size() == before;
}

bool Load(const std::filesystem::path& path, const BindFn& bind, const CheckFn& check,
          std::vector<std::string>& errors) {
  const std::string where = path.generic_string();
  nlohmann::json doc;
  std::string error;
  if (!ReadJsonFile(path, doc, error)) {
    errors.push_back(where + " " + error);
    return false;
  }
  return Read(doc, where, bind, check, errors);
}

}  // namespace engine::settings_detail
