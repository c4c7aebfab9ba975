/*
 * Carries the codec work that needs no template parameter: structs, float lists, colours, curves,
 * ids, names and authored calls. Bad input is reported to the context rather than thrown.
 * ReadFloats, ReadLocalId and ReadName have already reported when they give false, so a caller
 * just returns and adds no second message. Struct functions receive the object as a void pointer
 * with a function that runs its Fields, which lets one body serve all struct types. An authored
 * call builds on the id and name helpers and then resolves its target through the context.
 */
#include "engine/data/FieldCodec.h"

#include <cmath>

#include "engine/data/DataLibrary.h"
#include "engine/data/FieldCollector.h"
#include "engine/data/JsonFieldReader.h"
#include "engine/data/JsonFieldWriter.h"

namespace engine {

void FieldVisitor::SaveKey(std::string_view name, std::string& value) {
  Visit(name, FieldSlot{&value, &FieldOpsFor<std::string>()}, FieldFlags::SaveKey);
}

}  // namespace engine

namespace engine::field_detail {

void ReadStruct(void* object, FieldsFn fields, const Json& in, FieldReadContext& ctx) {
  ReadFieldsWith([&](FieldVisitor& v) { fields(object, v); }, in, ctx);
}

void WriteStruct(const void* object, FieldsFn fields, Json& out, FieldWriteContext& ctx) {
  // Made an object before the fields run, so a struct that visits no field is written as {} and
  // not as null.
  out = Json::object();
  JsonFieldWriter writer(out, ctx);
  // One Fields body serves reading and writing and so takes a mutable object; the cast relies on
  // the writer leaving the fields unchanged.
  fields(const_cast<void*>(object), writer);
}

void CopyStruct(void* to, const void* from, FieldsFn fields, FieldCloneContext& ctx) {
  CopyFieldsWith(
      [&](FieldVisitor& f, FieldVisitor& t) {
        fields(const_cast<void*>(from), f);
        fields(to, t);
      },
      ctx);
}

// On false, out may already hold some numbers: for [1, 2, "x"] with a count of 3, two slots are
// set before the third element is refused. Callers therefore pass a scratch buffer and touch the
// real value only on true.
bool ReadFloats(const Json& in, float* out, size_t count, std::string_view kind,
                FieldReadContext& ctx) {
  if (!in.is_array() || in.size() != count) {
    ctx.WrongType(kind, in);
    return false;
  }
  for (size_t i = 0; i < count; ++i) {
    if (!in[i].is_number()) {
      ctx.WrongType(kind, in);
      return false;
    }
    out[i] = in[i].get<float>();
  }
  return true;
}

void ReadColor(Color& value, const Json& in, FieldReadContext& ctx) {
  constexpr std::string_view kKind = "a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a])";
  if (in.is_string()) {
    Color c;
    if (!Color::FromHex(in.get<std::string>(), c)) return ctx.WrongType(kKind, in);
    value = c;
    return;
  }
  if (!in.is_array() || (in.size() != 3 && in.size() != 4)) return ctx.WrongType(kKind, in);
  // Alpha starts at 1 and ReadFloats fills only as many slots as the list has, so [1, 0.5, 0]
  // becomes (1, 0.5, 0, 1).
  float f[4] = {0, 0, 0, 1};
  if (!ReadFloats(in, f, in.size(), kKind, ctx)) return;
  value = Color(f[0], f[1], f[2], f[3]);
}

namespace {

// JSON has no literal for infinity, so a step is spelled as a text. False comes without a report,
// because the caller knows the whole key and names it in the error.
bool ReadTangent(const Json& in, float& out) {
  if (in.is_number()) {
    out = in.get<float>();
    return true;
  }
  if (in == "Infinity") {
    out = std::numeric_limits<float>::infinity();
    return true;
  }
  if (in == "-Infinity") {
    out = -std::numeric_limits<float>::infinity();
    return true;
  }
  return false;
}

Json WriteTangent(float t) {
  // An infinite number would be dumped as null, which ReadTangent refuses.
  if (std::isinf(t)) return t > 0 ? "Infinity" : "-Infinity";
  return t;
}

}  // namespace

void ReadCurve(Curve& value, const Json& in, FieldReadContext& ctx) {
  constexpr std::string_view kKey = "a key [time, value] or [time, value, inTangent, outTangent]";
  if (!in.is_array()) return ctx.WrongType(FieldCodec<Curve>::kKind, in);
  // Keys gather in a local list and reach the curve once all have parsed; the first bad key ends
  // the read and the curve keeps its old keys.
  std::vector<Curve::Key> keys;
  for (size_t i = 0; i < in.size(); ++i) {
    auto scope = ctx.EnterIndex(i);
    const Json& k = in[i];
    if (!k.is_array() || (k.size() != 2 && k.size() != 4) || !k[0].is_number() ||
        !k[1].is_number()) {
      return ctx.WrongType(kKey, k);
    }
    Curve::Key key;
    key.time = k[0].get<float>();
    key.value = k[1].get<float>();
    // A key of two entries skips this test and keeps the default tangents of Curve::Key.
    if (k.size() == 4 &&
        (!ReadTangent(k[2], key.inTangent) || !ReadTangent(k[3], key.outTangent))) {
      return ctx.WrongType(kKey, k);
    }
    keys.push_back(key);
  }
  value.SetKeys(std::move(keys));
}

void WriteCurve(const Curve& value, Json& out) {
  out = Json::array();
  for (const Curve::Key& k : value.Keys()) {
    out.push_back(
        Json::array({k.time, k.value, WriteTangent(k.inTangent), WriteTangent(k.outTangent)}));
  }
}

bool ReadLocalId(const Json& in, std::string& id, FieldReadContext& ctx) {
  if (in.is_string() && !in.get_ref<const std::string&>().empty()) {
    id = in.get<std::string>();
    return true;
  }
  // The dump of a whole number is its digits, so 12 and "12" name the same object, while 1.5 is
  // refused.
  if (in.is_number_integer() || in.is_number_unsigned()) {
    id = in.dump();
    return true;
  }
  ctx.WrongType("a local id (a text or a whole number)", in);
  return false;
}

bool ReadName(const Json& in, std::string& name, std::string_view kind, FieldReadContext& ctx) {
  if (!in.is_string() || in.get_ref<const std::string&>().empty()) {
    ctx.WrongType(kind, in);
    return false;
  }
  name = in.get<std::string>();
  return true;
}

void WriteLocalRef(const Object* target, Json& out, FieldWriteContext& ctx) {
  if (target == nullptr) {
    out = nullptr;
    return;
  }
  if (auto id = ctx.LocalIdOf(*target)) {
    out = *id;
  } else {
    out = nullptr;
    ctx.Error("refers to an object outside what is written");
  }
}

std::string ElementName(size_t index) {
  std::string name(1, '[');
  name.append(std::to_string(index));
  name.push_back(']');
  return name;
}

std::vector<Asset*> LibraryAssets() {
  const DataLibrary* library = DataLibrary::Find();
  return library ? library->Assets() : std::vector<Asset*>{};
}

}  // namespace engine::field_detail

namespace engine {
namespace {

// Null both for a component without a call table and for one whose table lacks the method, so
// callers need a single test.
const NamedCalls::Entry* Declared(const Component& c, const std::string& method) {
  return c.DeclaredCalls() ? c.DeclaredCalls()->FindEntry(method) : nullptr;
}

}  // namespace

void FieldCodec<AuthoredCall>::Read(AuthoredCall& v, const Json& in, FieldReadContext& ctx) {
  if (!in.is_object()) return ctx.WrongType(kKind, in);
  // An unknown key is reported but does not end the read, so mistakes in the known keys can show
  // up in the same pass.
  for (auto it = in.begin(); it != in.end(); ++it) {
    if (it.key() != "target" && it.key() != "method" && it.key() != "argument") {
      ctx.Error("unknown key '" + it.key() + "' in a call (expected target, method, argument)");
    }
  }
  if (!in.contains("target") || !in.contains("method")) {
    return ctx.Error("a call names its \"target\" and its \"method\"");
  }
  // Read before the target, because an object id is resolved to a component by asking which one
  // declares this method.
  std::string method;
  {
    auto scope = ctx.Enter("method");
    if (!field_detail::ReadName(in["method"], method, "a method name", ctx)) return;
  }
  std::string id;
  Object* found = nullptr;
  {
    auto scope = ctx.Enter("target");
    if (!field_detail::ReadLocalId(in["target"], id, ctx)) return;
    if ((found = ctx.FindLocal(id)) == nullptr) return;
  }
  Component* target = nullptr;
  const NamedCalls::Entry* entry = nullptr;
  if (auto* component = dynamic_cast<Component*>(found)) {
    entry = Declared(*component, method);
    if (entry == nullptr) {
      return ctx.Error("'" + id + "' (" + ctx.TypeNameOf(*component) +
                       ") does not declare the method '" + method + "'");
    }
    target = component;
  } else if (auto* object = dynamic_cast<SceneObject*>(found)) {
    // Counts on past the first match to detect ambiguity: with two living components that declare
    // the method, target holds the first, count ends at 2 and the call is refused below.
    int count = 0;
    for (const auto& c : object->Components()) {
      const NamedCalls::Entry* e = c->IsAlive() ? Declared(*c, method) : nullptr;
      if (e == nullptr) continue;
      if (count++ == 0) {
        target = c.get();
        entry = e;
      }
    }
    if (count == 0) {
      return ctx.Error("the object '" + id + "' has no component that declares the method '" +
                       method + "'");
    }
    if (count > 1) {
      return ctx.Error("several components of the object '" + id + "' declare the method '" +
                       method + "'; give the id of the component to call");
    }
  } else {
    return ctx.Error("'" + id + "' is neither an object nor a component");
  }

  using Kind = NamedCalls::ArgumentKind;
  NamedCalls::Argument argument;
  auto given = in.find("argument");
  if (entry->argument == Kind::None) {
    if (given != in.end()) {
      auto scope = ctx.Enter("argument");
      return ctx.Error("the method '" + method + "' takes no argument");
    }
  } else {
    if (given == in.end()) {
      return ctx.Error("the method '" + method + "' takes " +
                       NamedCalls::Describe(entry->argument) + ": give it an \"argument\"");
    }
    auto scope = ctx.Enter("argument");
    // The sample value's type picks both the codec and the stored alternative: read(0.0f) turns a
    // JSON 3 into 3.0f, while read(0) refuses 3.5 as a wrong type.
    auto read = [&](auto value) {
      FieldOpsFor<decltype(value)>().read(&value, *given, ctx);
      argument = std::move(value);
    };
    switch (entry->argument) {
      case Kind::Bool:
        read(false);
        break;
      case Kind::Int:
        read(0);
        break;
      case Kind::Float:
        read(0.0f);
        break;
      case Kind::String:
        read(std::string());
        break;
      case Kind::None:
        break;
    }
  }
  // Assigned only here, so the early returns above leave v as it was.
  v.target = target;
  v.method = std::move(method);
  v.argument = std::move(argument);
}

void FieldCodec<AuthoredCall>::Write(const AuthoredCall& v, Json& out, FieldWriteContext& ctx) {
  out = Json::object();
  if (v.target.Get() == nullptr) ctx.Error("the target of the call of '" + v.method + "' is gone");
  {
    auto scope = ctx.Enter("target");
    field_detail::WriteLocalRef(v.target.Get(), out["target"], ctx);
  }
  out["method"] = v.method;
  std::visit(
      [&](const auto& value) {
        // A monostate means no argument; the key is then left out, as Read demands for a method
        // that takes none.
        if constexpr (!std::is_same_v<std::decay_t<decltype(value)>, std::monostate>) {
          out["argument"] = value;
        }
      },
      v.argument);
}

void FieldCodec<AuthoredCall>::Copy(AuthoredCall& to, const AuthoredCall& from,
                                    FieldCloneContext& ctx) {
  Component* target = from.target.Get();
  // A target whose mapped object is null or no Component leaves the copy without a target.
  to.target = target ? dynamic_cast<Component*>(ctx.Map(target)) : nullptr;
  to.method = from.method;
  to.argument = from.argument;
}

}  // namespace engine
