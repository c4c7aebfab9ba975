#pragma once

#include <string>

#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "inventory/containers/ContainerType.h"

// Stand-in: a world container. So far only its kind and name exist (the
// inventory orders the containers it saves by them); its slots, weight,
// opening and physics come with world containers.
class ItemsContainer : public engine::Component {
 public:
  const std::string& Name() const { return containerName_; }
  ContainerType Type() const { return type_; }

  void Fields(engine::FieldVisitor& v) {
    v.Field("_type", type_);
    v.Field("_containerName", containerName_);
  }

 private:
  ContainerType type_ = ContainerType::Predefined;
  std::string containerName_;
};
