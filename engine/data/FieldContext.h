#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Object;
class Asset;
class Template;
class TypeRegistry;

// Where a field is being read, written or copied, and where its problems go.
// A message reads "<where>, field 'a.b[2]': <problem>", where <where> names
// the file, the object and the component (or the asset).
class FieldContext {
 public:
  explicit FieldContext(std::vector<std::string>* errors, const TypeRegistry* types = nullptr)
      : errors_(errors), types_(types) {}
  virtual ~FieldContext() = default;

  void SetWhere(std::string where) { where_ = std::move(where); }
  const std::string& Where() const { return where_; }

  // Adds one problem at the current field.
  void Error(std::string_view message);
  // Adds one problem at the field `name` below the current one ("radius",
  // "agent.radius", "areas[2]"): what a check of values read earlier reports.
  void ErrorAt(std::string_view name, std::string_view message);
  // "expected <kind>, got <what the value is>".
  void WrongType(std::string_view expected, const nlohmann::json& got);
  size_t ErrorCount() const { return errors_ ? errors_->size() : 0; }

  // The current field path while a scope lives.
  class Scope {
   public:
    Scope(FieldContext& ctx, size_t length) : ctx_(&ctx), length_(length) {}
    Scope(Scope&& other) noexcept : ctx_(other.ctx_), length_(other.length_) {
      other.ctx_ = nullptr;
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() {
      if (ctx_) ctx_->path_.resize(length_);
    }

   private:
    FieldContext* ctx_;
    size_t length_;
  };
  // Enters a named field ("speed") or an element ("[3]").
  [[nodiscard]] Scope Enter(std::string_view name);
  [[nodiscard]] Scope EnterIndex(size_t index);
  const std::string& Path() const { return path_; }

  // The registered name of a type, or its C++ name when not registered.
  std::string TypeName(std::type_index type) const;
  std::string TypeNameOf(const Object& object) const;
  const TypeRegistry* Types() const { return types_; }

 private:
  std::vector<std::string>* errors_;
  const TypeRegistry* types_;
  std::string where_;
  std::string path_;
};

// What reading a field needs to resolve references.
class FieldReadContext : public FieldContext {
 public:
  using FieldContext::FieldContext;
  // The object or component with this local id in the file being read; null
  // (with the problem reported) when there is none or the file cannot hold
  // scene references.
  virtual Object* FindLocal(std::string_view id) = 0;
  virtual Asset* FindAsset(std::string_view name) = 0;
  virtual Template* FindTemplate(std::string_view name) = 0;
};

// What writing a field needs: the local ids of the objects being written.
class FieldWriteContext : public FieldContext {
 public:
  using FieldContext::FieldContext;
  // The id under which `object` is written, or none when it lies outside.
  virtual std::optional<std::string> LocalIdOf(const Object& object) = 0;
};

// What copying a field onto a clone needs: the clone of each original.
class FieldCloneContext : public FieldContext {
 public:
  using FieldContext::FieldContext;
  // The copy of `original` when it belongs to what is being cloned, else
  // `original` itself (references to outside objects stay as they are).
  virtual Object* Map(Object* original) = 0;
};

}  // namespace engine
