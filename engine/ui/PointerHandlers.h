#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// The pointer events a component can handle: implement the interface on a
// component (alongside engine::Component) and the event system calls it when
// the component is active and enabled.
//
// Down, click, drop and scroll go to the first object, from the one hit up
// through its parents, that has a handler for them. Enter and exit go to each
// object of the hit's parent chain that the pointer enters or leaves. Up goes
// to the object that took the down; begin drag, drag and end drag to the
// object that handles drags for the pressed object.

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& event) = 0;
};

class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& event) = 0;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& event) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& event) = 0;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& event) = 0;
};

// Called at the press on the object that would handle a drag, before any
// movement (a drag may still never begin).
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& event) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& event) = 0;
};

// Implementing this makes an object a drag target: it (or the nearest parent
// implementing it) becomes the pressed pointer's drag object.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& event) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& event) = 0;
};

class IDropHandler {
 public:
  virtual ~IDropHandler() = default;
  virtual void OnDrop(PointerEventData& event) = 0;
};

class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& event) = 0;
};

// A component that limits where its object and its children can be hit
// (masks): a raycast at a screen point is valid only where every such filter
// on the hit object and its parents agrees.
class IRaycastFilter {
 public:
  virtual ~IRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(const Vec2& screenPoint) const = 0;
};

}  // namespace engine
