#include "engine/data/FieldCodec.h"

#include <cmath>

#include "engine/data/FieldCollector.h"
#include "engine/data/JsonFieldReader.h"
#include "engine/data/JsonFieldWriter.h"

namespace engine::field_detail {

void ReadStruct(void* object, FieldsFn fields, const Json& in, FieldReadContext& ctx) {
  ReadFieldsWith([&](FieldVisitor& v) { fields(object, v); }, in, ctx);
}

void WriteStruct(const void* object, FieldsFn fields, Json& out, FieldWriteContext& ctx) {
  out = Json::object();
  JsonFieldWriter writer(out, ctx);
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
  float f[4] = {0, 0, 0, 1};
  if (!ReadFloats(in, f, in.size(), kKind, ctx)) return;
  value = Color(f[0], f[1], f[2], f[3]);
}

namespace {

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
  if (std::isinf(t)) return t > 0 ? "Infinity" : "-Infinity";
  return t;
}

}  // namespace

void ReadCurve(Curve& value, const Json& in, FieldReadContext& ctx) {
  constexpr std::string_view kKey = "a key [time, value] or [time, value, inTangent, outTangent]";
  if (!in.is_array()) return ctx.WrongType(FieldCodec<Curve>::kKind, in);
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

}  // namespace engine::field_detail
