#pragma once

#include <array>
#include <vector>

#include "engine/core/Event.h"
#include "engine/data/EnumNames.h"
#include "engine/runtime/AuthoredCall.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class FieldVisitor;

enum class EventTriggerType {
  PointerEnter,
  PointerExit,
  PointerDown,
  PointerUp,
  PointerClick,
  InitializePotentialDrag,
  BeginDrag,
  Drag,
  EndDrag,
  Drop,
  Scroll,
};
inline constexpr int kEventTriggerTypeCount = 11;
ENGINE_ENUM_NAMES(EventTriggerType, PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick,
                  InitializePotentialDrag, BeginDrag, Drag, EndDrag, Drop, Scroll)

// Hands every pointer event of its object to listeners, one event per kind.
// It handles every kind whether or not anyone listens, so it takes presses,
// drags and drops for its object (a parent's scroll view does not get drags
// that start on it).
//
// Authored field: "triggers", the calls (AuthoredCall.h) made for kinds of
// event, in list order and before the listeners added by code:
//
//   "triggers": [{"event": "PointerDown", "calls": [{"target": "slots",
//                                                   "method": "SlotDown"}]},
//                {"event": "Drop", "calls": [...]}]
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler {
 public:
  // The calls one kind of event makes.
  struct Entry {
    EventTriggerType event = EventTriggerType::PointerClick;
    std::vector<AuthoredCall> calls;
    void Fields(FieldVisitor& v);  // "event", "calls"
  };

  EventTrigger() : Component(ComponentKind::Passive) {}

  Event<PointerEventData&>& On(EventTriggerType type) { return events_[static_cast<int>(type)]; }
  const std::vector<Entry>& Triggers() const { return triggers_; }

  void OnPointerEnter(PointerEventData& e) override { Raise(EventTriggerType::PointerEnter, e); }
  void OnPointerExit(PointerEventData& e) override { Raise(EventTriggerType::PointerExit, e); }
  void OnPointerDown(PointerEventData& e) override { Raise(EventTriggerType::PointerDown, e); }
  void OnPointerUp(PointerEventData& e) override { Raise(EventTriggerType::PointerUp, e); }
  void OnPointerClick(PointerEventData& e) override { Raise(EventTriggerType::PointerClick, e); }
  void OnInitializePotentialDrag(PointerEventData& e) override {
    Raise(EventTriggerType::InitializePotentialDrag, e);
  }
  void OnBeginDrag(PointerEventData& e) override { Raise(EventTriggerType::BeginDrag, e); }
  void OnDrag(PointerEventData& e) override { Raise(EventTriggerType::Drag, e); }
  void OnEndDrag(PointerEventData& e) override { Raise(EventTriggerType::EndDrag, e); }
  void OnDrop(PointerEventData& e) override { Raise(EventTriggerType::Drop, e); }
  void OnScroll(PointerEventData& e) override { Raise(EventTriggerType::Scroll, e); }

  void Fields(FieldVisitor& v);

 private:
  void Raise(EventTriggerType type, PointerEventData& e);

  std::array<Event<PointerEventData&>, kEventTriggerTypeCount> events_;
  std::vector<Entry> triggers_;
};

}  // namespace engine
