#pragma once

#include <memory>

#include "engine/data/Asset.h"

namespace engine {

// The asset class that holds runtime objects of type T (an AudioClip, a
// Material, ...). Each such asset class specialises it beside itself:
//
//   template <>
//   struct AssetFor<AudioClip> {
//     using type = AudioClipAsset;
//   };
//
// so that components keep their std::shared_ptr<T> (or shared_ptr<const T>)
// members and bind them as fields: in data they name the asset, and every
// component naming it shares the one object the asset holds.
template <class T>
struct AssetFor {};

// Base of the assets that hold one runtime object shared by every component
// that refers to them. The object exists from the asset's construction, so
// references to it resolve while files are still being read; the asset's
// fields fill it in (in OnFieldsSet or OnLoad when it is built from them).
template <class T>
class SharedAsset : public Asset {
 public:
  const std::shared_ptr<T>& Shared() const { return value_; }
  T& Value() const { return *value_; }

 private:
  std::shared_ptr<T> value_ = std::make_shared<T>();
};

}  // namespace engine
