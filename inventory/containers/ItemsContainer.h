#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "inventory/containers/ContainerType.h"

class Slot;

// Stand-in: a world container. So far only its kind and name exist (the
// inventory orders the containers it saves by them), and the calls of its
// opening and closing, which do nothing yet; its slots, weight, take-all
// button and physics come with world containers.
class ItemsContainer : public engine::Component {
 public:
  // The player opened it (the interaction's Open).
  virtual void OpenContainer() {}
  // The player closed it with these cells' contents.
  virtual void CloseContainer(const std::vector<std::shared_ptr<Slot>>& slots) {}

  const std::string& Name() const { return containerName_; }
  ContainerType Type() const { return type_; }

  void Fields(engine::FieldVisitor& v);

 private:
  ContainerType type_ = ContainerType::Predefined;
  std::string containerName_;
};
